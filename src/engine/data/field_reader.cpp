/*
 * Converts JSON values into typed members chosen by a FieldKind. readValue hands the untyped
 * address to fill, which casts it by kind and runs a small converter; when that fails, expectation
 * supplies the wording and shown quotes the value at fault. fill writes the member only after the
 * whole value has passed, so a refused value leaves it as it was. readRef works apart from this
 * path, since it yields text to be looked up later.
 */
#include "engine/data/field_reader.h"

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;

bool toFloat(const json& j, float& out) {
  if (!j.is_number()) return false;
  double d = j.get<double>();
  // Narrowing a double beyond float's range is undefined, so 1e39 is refused here rather than
  // cast.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

// Whole numbers only; 3.0 is taken as 3, 3.5 is refused.
bool toInt(const json& j, int& out) {
  // nlohmann counts unsigned numbers as integers too, so this test comes first: read as int64_t,
  // 18446744073709551615 would turn into -1 and pass.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool toText(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// Writes into out as it goes, so a failure halfway leaves it partly filled; the callers pass a
// local array and copy it on success.
bool toFloats(const json& j, float* out, size_t least, size_t most) {
  if (!j.is_array() || j.size() < least || j.size() > most) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (!toFloat(j[i], out[i])) return false;
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool toColor(const json& j, Color& out) {
  float ch[4] = {1, 1, 1, 1};
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); i += 2) {
      int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // i runs 1, 3, 5, 7, so i / 2 is the channel. In "#ff8000" the pair "80" at i = 3 gives 128
      // / 255, about 0.5, for green, and alpha keeps its initial 1.
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
  } else {
    if (!toFloats(j, ch, 3, 4)) return false;
    for (float c : ch)
      if (c < 0 || c > 1) return false;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// item is set only when an element fails, which lets readValue tell a bad element from a value
// that is no list at all. The values are gathered aside and moved in at the end.
template <class T, class Read>
bool toList(const json& j, std::vector<T>& out, Read read, long& item) {
  if (!j.is_array()) return false;
  std::vector<T> values(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    if (!read(j[i], values[i])) {
      item = static_cast<long>(i);
      return false;
    }
  out = std::move(values);
  return true;
}

bool toArt(const json& j, ArtId& out) {
  return toText(j, out.id);
}

const char* expectation(FieldKind kind, bool element) {
  switch (kind) {
    case FieldKind::Float:
      return "a number";
    case FieldKind::Int:
      return "a whole number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::Text:
      return "a text in quotes";
    case FieldKind::Vec2:
      return "[x, y]";
    case FieldKind::Vec3:
      return "[x, y] or [x, y, z]";
    case FieldKind::Color:
      return "a colour: [r, g, b] or [r, g, b, a] with channels from 0 to 1, or \"#rrggbb\" or "
             "\"#rrggbbaa\"";
    case FieldKind::Art:
      return "an art id in quotes";
    case FieldKind::Sound:
      return "a sound name in quotes";
    case FieldKind::FloatList:
      return element ? "a number" : "a list of numbers";
    case FieldKind::IntList:
      return element ? "a whole number" : "a list of whole numbers";
    case FieldKind::TextList:
      return element ? "a text in quotes" : "a list of texts";
    case FieldKind::ArtList:
      return element ? "an art id in quotes" : "a list of art ids";
    case FieldKind::Object:
    case FieldKind::ObjectList:
      break;
  }
  return "a value of another kind";
}

// at must point to the very type that kind stands for, since the casts check nothing.
bool fill(FieldKind kind, void* at, const json& j, long& item) {
  switch (kind) {
    case FieldKind::Float:
      return toFloat(j, *static_cast<float*>(at));
    case FieldKind::Int:
      return toInt(j, *static_cast<int*>(at));
    case FieldKind::Bool:
      if (!j.is_boolean()) return false;
      *static_cast<bool*>(at) = j.get<bool>();
      return true;
    case FieldKind::Text:
      return toText(j, *static_cast<std::string*>(at));
    case FieldKind::Vec2: {
      float v[2] = {0, 0};
      if (!toFloats(j, v, 2, 2)) return false;
      *static_cast<Vec2*>(at) = {v[0], v[1]};
      return true;
    }
    case FieldKind::Vec3: {
      // z stays 0 when the list has two numbers.
      float v[3] = {0, 0, 0};
      if (!toFloats(j, v, 2, 3)) return false;
      *static_cast<Vec3*>(at) = {v[0], v[1], v[2]};
      return true;
    }
    case FieldKind::Color:
      return toColor(j, *static_cast<Color*>(at));
    case FieldKind::Art:
      return toArt(j, *static_cast<ArtId*>(at));
    case FieldKind::Sound:
      return toText(j, static_cast<SoundId*>(at)->id);
    case FieldKind::FloatList:
      return toList(j, *static_cast<std::vector<float>*>(at), toFloat, item);
    case FieldKind::IntList:
      return toList(j, *static_cast<std::vector<int>*>(at), toInt, item);
    case FieldKind::TextList:
      return toList(j, *static_cast<std::vector<std::string>*>(at), toText, item);
    case FieldKind::ArtList:
      return toList(j, *static_cast<std::vector<ArtId>*>(at), toArt, item);
    case FieldKind::Object:
    case FieldKind::ObjectList:
      break;
  }
  return false;
}

}  // namespace

std::string shown(const json& j) {
  std::string s = j.dump();
  constexpr size_t kLongest = 48;
  // 45 bytes plus the three dots make up the limit of 48.
  if (s.size() > kLongest) s = s.substr(0, kLongest - 3) + "...";
  return s;
}

bool readRef(const json& j, RefText& out, std::string& error) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (j.is_string() && !j.get<std::string>().empty()) {
    out = {RefText::Kind::Path, j.get<std::string>()};
    return true;
  }
  // The object must hold this one key, so a reference with extra keys is refused instead of half
  // read.
  if (j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string()) {
    out = {RefText::Kind::Template, j["template"].get<std::string>()};
    return true;
  }
  error =
      "expected an object path such as \"HERO/_BodyMain\", a template such as "
      "{\"template\": \"weapons/sword\"}, or null; got " +
      shown(j);
  return false;
}

bool readValue(FieldKind kind, void* address, const json& j, std::string& error, long& item) {
  item = -1;
  if (fill(kind, address, j, item)) return true;
  // For a FloatList given [1, "x"], item is 1: the message expects "a number" and quotes "x".
  // Given 5, item stays -1 and the message expects "a list of numbers".
  const json& bad = item >= 0 ? j[static_cast<size_t>(item)] : j;
  error = std::string("expected ") + expectation(kind, item >= 0) + ", got " + shown(bad);
  return false;
}

}  // namespace engine
