/*
 * Turns a recipe's JSON text into a checked SoundRecipe, or throws at the first fault. The root
 * fields are read first because each layer's times are checked against the clip's duration. Every
 * check goes through one Reader, which carries the source name and builds the message, so errors
 * share one shape. Fields are reported by their path, such as "layers[1].hz".
 */
#include "engine/audio/sound_recipe.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/json/json_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kMaxDuration = 10;
constexpr float kMaxHz = 20000;
// Rounding in hand-written times ("at" 0.3 + "length" 0.2 vs "duration" 0.5).
constexpr float kTimeSlack = 1e-4f;

class Reader {
 public:
  // Keeps only a view: the text behind source must outlive the Reader.
  explicit Reader(std::string_view source) : source_(source) {}

  [[noreturn]] void fail(std::string_view field, std::string_view problem) const {
    std::string text(source_);
    text += ": ";
    text += field;
    text += ": ";
    text += problem;
    throw std::runtime_error(text);
  }

  // Must list each field the parser reads; a new field missing from the caller's list is rejected
  // as unknown.
  void onlyFields(const Json& object, std::string_view path,
                  std::initializer_list<std::string_view> known) const {
    for (const auto& item : object.items()) {
      bool found = false;
      for (auto name : known) found = found || item.key() == name;
      if (!found) fail(join(path, item.key()), "unknown field");
    }
  }

  // The bounds are inclusive and apply only to a value that is present. The fallback is returned
  // unchecked, so callers that derive it must check the result themselves.
  float number(const Json& object, std::string_view path, const char* key, float fallback,
               float low, float high, bool required = false) const {
    std::string field = join(path, key);
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) fail(field, "missing");
      return fallback;
    }
    if (!it->is_number()) fail(field, "must be a number");
    return inRange(it->get<double>(), field, low, high);
  }

  // The check runs on the double, before narrowing, so a huge number is refused instead of
  // overflowing the float. The finite test is needed because NaN passes both comparisons.
  float inRange(double value, std::string_view field, float low, float high) const {
    if (!std::isfinite(value) || value < low || value > high) {
      std::ostringstream problem;
      problem << value << " is outside " << low << ".." << high;
      fail(field, problem.str());
    }
    return static_cast<float>(value);
  }

  static std::string join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
  }

 private:
  std::string_view source_;
};

Wave parseWave(const Reader& reader, const Json& layer, const std::string& path) {
  std::string field = Reader::join(path, "wave");
  auto it = layer.find("wave");
  if (it == layer.end()) reader.fail(field, "missing");
  if (!it->is_string()) reader.fail(field, "must be a string");
  // get_ref throws the JSON library's own exception on another type, so the string check above has
  // to come first to keep the "FILE: FIELD" message.
  const auto& name = it->get_ref<const std::string&>();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  reader.fail(field, "unknown wave \"" + name + "\" (sine, square, saw, triangle, noise)");
}

// Needs out.wave already set, since only noise may omit "hz". Noise without it keeps both pitches
// at 0, the mark of white noise.
void parsePitch(const Reader& reader, const Json& layer, const std::string& path, SoundLayer& out) {
  std::string field = Reader::join(path, "hz");
  auto it = layer.find("hz");
  if (it == layer.end()) {
    if (out.wave != Wave::Noise) reader.fail(field, "missing");
    return;
  }
  if (it->is_number()) {
    // A single number is a sweep that stays put: 440 gives start and end 440. The lower bound of 1
    // keeps a given pitch distinct from white noise's 0.
    out.startHz = out.endHz = reader.inRange(it->get<double>(), field, 1, kMaxHz);
  } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out.startHz = reader.inRange((*it)[0].get<double>(), field, 1, kMaxHz);
    out.endHz = reader.inRange((*it)[1].get<double>(), field, 1, kMaxHz);
  } else {
    reader.fail(field, "must be a number or [start, end]");
  }
}

SoundLayer parseLayer(const Reader& reader, const Json& layer, const std::string& path,
                      float duration) {
  if (!layer.is_object()) reader.fail(path, "must be an object");
  reader.onlyFields(layer, path, {"wave", "hz", "at", "length", "attack", "decay", "gain"});
  SoundLayer out;
  out.wave = parseWave(reader, layer, path);
  parsePitch(reader, layer, path, out);
  out.at = reader.number(layer, path, "at", 0, 0, duration);
  // With duration 0.5 and "at" 0.3, an omitted length becomes 0.2. With "at" 0.5 it becomes 0,
  // which the next line rejects.
  out.length = reader.number(layer, path, "length", duration - out.at, 0, kMaxDuration);
  if (out.length <= 0) reader.fail(Reader::join(path, "length"), "must be more than 0");
  // In a 0.5 s clip, "at" 0.3 with length 0.25 ends at 0.55 and fails. The slack lets a layer end
  // up to 0.0001 s late, about 4 samples at 44100 Hz, so code that places samples must not assume
  // an exact fit.
  if (out.at + out.length > duration + kTimeSlack)
    reader.fail(Reader::join(path, "length"), "runs past the clip's duration");
  out.attack = reader.number(layer, path, "attack", 0, 0, out.length);
  out.decay = reader.number(layer, path, "decay", 0, 0, out.length);
  // Each fade fits the length on its own by now, but they may still overlap: attack 0.05 and decay
  // 0.08 make 0.13, too long for a length of 0.12.
  if (out.attack + out.decay > out.length + kTimeSlack)
    reader.fail(Reader::join(path, "decay"), "attack and decay together exceed the length");
  out.gain = reader.number(layer, path, "gain", 1, 0, 1);
  if (out.gain <= 0) reader.fail(Reader::join(path, "gain"), "must be more than 0");
  return out;
}

}  // namespace

SoundRecipe parseSoundRecipe(std::string_view json, std::string_view source) {
  Reader reader(source);
  const JsonFile file = parseJsonText(json, std::string(source));
  if (!file.ok()) reader.fail("(file)", "not valid JSON: " + file.where + ": " + file.reason);
  const Json& root = file.doc;
  if (!root.is_object()) reader.fail("(file)", "must be a JSON object");
  reader.onlyFields(root, "", {"duration", "volume", "loop", "layers"});

  SoundRecipe recipe;
  // The fallback 0 is never used, as a missing duration fails. The range admits 0, so the next
  // line excludes it.
  recipe.duration = reader.number(root, "", "duration", 0, 0, kMaxDuration, true);
  if (recipe.duration <= 0) reader.fail("duration", "must be more than 0");
  recipe.volume = reader.number(root, "", "volume", 1, 0, 1);
  if (auto it = root.find("loop"); it != root.end()) {
    if (!it->is_boolean()) reader.fail("loop", "must be true or false");
    recipe.loop = it->get<bool>();
  }
  auto layers = root.find("layers");
  if (layers == root.end()) reader.fail("layers", "missing");
  if (!layers->is_array() || layers->empty()) reader.fail("layers", "must be a non-empty list");
  for (size_t i = 0; i < layers->size(); ++i) {
    std::string path = "layers[" + std::to_string(i) + "]";
    recipe.layers.push_back(parseLayer(reader, (*layers)[i], path, recipe.duration));
  }
  return recipe;
}

// The path serves as the source name, so read errors and parse errors both start with the file.
SoundRecipe loadSoundRecipe(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": (file): cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parseSoundRecipe(text.str(), file.string());
}

}  // namespace engine
