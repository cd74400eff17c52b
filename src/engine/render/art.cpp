/*
 * Turns JSON art files into checked, ready-to-draw shapes. loadDirectory feeds loadFile, which
 * feeds loadText; that calls readShape for each shape, and the small readers below it convert
 * single fields. A Place travels down with them, so the reader that finds a mistake can throw an
 * ArtError naming the spot. Triangles, convexity and bounds are worked out once, at load. A text's
 * arts gather in a local map and enter the catalogue after the whole text has passed.
 */
#include "engine/render/art.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json/json_file.h"
#include "engine/render/triangulate.h"

namespace engine {

namespace {

using nlohmann::json;

// Where an error is: "file: art "id": shape 2 (line)".
struct Place {
  // Both references point at the caller's strings, so a Place must not outlive the loop step that
  // made it.
  const std::string& source;
  const std::string& id;
  // Counted from 1; 0 means the error concerns the art as a whole and no shape is named.
  size_t shape;
  std::string kind;

  // Being noreturn, it lets readers go on after a failed check as if the value were good, and lets
  // color end without a return.
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    std::string where = source + ": art \"" + id + "\"";
    if (shape > 0)
      where += ": shape " + std::to_string(shape) + (kind.empty() ? "" : " (" + kind + ")");
    if (!field.empty()) where += ": field \"" + field + "\"";
    throw ArtError(where + ": " + what);
  }
};

float number(const json& v, const Place& at, const std::string& field) {
  if (!v.is_number()) at.fail(field, "expected a number, got " + v.dump());
  return v.get<float>();
}

float positive(const json& v, const Place& at, const std::string& field) {
  float f = number(v, at, field);
  // The test comes after narrowing to float, so a value such as 1e-60, which becomes 0, is refused
  // too.
  if (!(f > 0)) at.fail(field, "expected a number above 0, got " + v.dump());
  return f;
}

Vec2 point(const json& v, const Place& at, const std::string& field) {
  // The size is checked before v[0] and v[1] are touched, because indexing a const json array past
  // its end is undefined.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    at.fail(field, "expected a point [x, y], got " + v.dump());
  return {v[0].get<float>(), v[1].get<float>()};
}

std::vector<Vec2> points(const json& v, const Place& at, const std::string& field, size_t least) {
  if (!v.is_array()) at.fail(field, "expected a list of points [[x, y], ...]");
  std::vector<Vec2> out;
  for (size_t i = 0; i < v.size(); ++i)
    out.push_back(point(v[i], at, field + "[" + std::to_string(i) + "]"));
  if (out.size() < least)
    at.fail(field, "expected at least " + std::to_string(least) + " points, got " +
                       std::to_string(out.size()));
  return out;
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

Color color(const json& v, const Place& at, const std::string& field) {
  const char* expected = "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1, got ";
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') at.fail(field, expected + v.dump());
    float channels[4] = {1, 1, 1, 1};
    // Each step reads two digits, and the length check above guarantees the second one. "#ff8000"
    // gives 255, 128 and 0, so 1, about 0.502 and 0, while the fourth channel keeps its 1 and the
    // colour is opaque.
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) at.fail(field, expected + v.dump());
      channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) at.fail(field, expected + v.dump());
      channels[i] = v[i].get<float>();
      if (channels[i] < 0 || channels[i] > 1) at.fail(field, expected + v.dump());
    }
    return {channels[0], channels[1], channels[2], channels[3]};
  }
  at.fail(field, expected + v.dump());
}

void allowOnly(const json& obj, std::initializer_list<std::string_view> allowed, const Place& at) {
  for (const auto& [key, value] : obj.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      std::string list;
      for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      at.fail(key, "unknown field (this shape takes: " + list + ")");
    }
}

// The reference points into obj, so it is good only as long as the document is.
const json& required(const json& obj, const char* field, const Place& at) {
  auto it = obj.find(field);
  if (it == obj.end()) at.fail(field, "missing");
  return *it;
}

void readOutline(const json& obj, Shape& shape, const Place& at) {
  auto it = obj.find("outline");
  if (it == obj.end()) return;
  if (!it->is_object()) at.fail("outline", "expected {\"width\": w, \"color\": c}");
  for (const auto& [key, value] : it->items())
    if (key != "width" && key != "color") at.fail("outline." + key, "unknown field");
  // An outline object must have a width above 0; to draw none, the whole object is left out.
  // Without a colour the shape keeps its default, opaque black.
  shape.outlineWidth = positive(required(*it, "width", at), at, "outline.width");
  if (it->contains("color")) shape.outlineColor = color((*it)["color"], at, "outline.color");
}

Shape readShape(const json& obj, const Place& where) {
  // A copy, so that the kind can be added once it is known and later messages can name it.
  Place at = where;
  if (!obj.is_object()) at.fail("", "expected a shape object {\"type\": ...}");
  const json& type = required(obj, "type", at);
  if (!type.is_string()) at.fail("type", "expected \"polygon\", \"circle\" or \"line\"");
  at.kind = type.get<std::string>();
  Shape shape;
  if (obj.contains("color")) shape.color = color(obj["color"], at, "color");
  if (at.kind == "polygon") {
    allowOnly(obj, {"type", "points", "color", "outline"}, at);
    shape.kind = Shape::Kind::Polygon;
    shape.points = points(required(obj, "points", at), at, "points", 3);
    shape.triangles = triangulate(shape.points);
    shape.convex = isConvex(shape.points);
    // An empty triangulation is taken as the sign of an unusable outline, so a polygon without a
    // fill never reaches the catalogue.
    if (shape.triangles.empty())
      at.fail("points", "the outline crosses itself or has no area; list the corners in order");
    readOutline(obj, shape, at);
  } else if (at.kind == "circle") {
    allowOnly(obj, {"type", "center", "radius", "color", "outline"}, at);
    shape.kind = Shape::Kind::Circle;
    if (obj.contains("center")) shape.center = point(obj["center"], at, "center");
    shape.radius = positive(required(obj, "radius", at), at, "radius");
    readOutline(obj, shape, at);
  } else if (at.kind == "line") {
    allowOnly(obj, {"type", "points", "width", "color"}, at);
    shape.kind = Shape::Kind::Line;
    shape.points = points(required(obj, "points", at), at, "points", 2);
    shape.width = positive(required(obj, "width", at), at, "width");
  } else {
    at.fail("type", "expected \"polygon\", \"circle\" or \"line\", got " + type.dump());
  }
  return shape;
}

// The farthest reach from the local origin, not from the shape's own middle. A circle at (3, 4)
// with radius 1 and outline 0.5 gives 5 + 1 + 0.25 = 6.25.
float boundsOf(const Shape& s) {
  float r = 0;
  if (s.kind == Shape::Kind::Circle) return s.center.length() + s.radius + s.outlineWidth / 2;
  for (Vec2 p : s.points) r = std::max(r, p.length());
  return r + (s.kind == Shape::Kind::Line ? s.width / 2 : s.outlineWidth / 2);
}

}  // namespace

void ArtCatalogue::loadDirectory(const std::string& dir) {
  namespace fs = std::filesystem;
  // With an error code, a path that cannot be examined gives false instead of a filesystem
  // exception, and so ends as an ArtError.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ArtError(dir + ": not a directory of art files");
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path().string());
  // Directory iteration has no set order; sorting makes load order, and so which file is blamed
  // for a repeated id, the same on each run. A bad file stops the loop, but the files before it
  // stay loaded.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) loadFile(f);
}

void ArtCatalogue::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError(path + ": cannot open the art file");
  std::ostringstream text;
  text << in.rdbuf();
  loadText(text.str(), path);
}

void ArtCatalogue::loadText(std::string_view text, const std::string& source) {
  JsonFile file = parseJsonText(text, source);
  if (!file.ok()) throw ArtError(source + ": not valid JSON: " + file.where + ": " + file.reason);
  const json& doc = file.doc;
  if (!doc.is_object())
    throw ArtError(source + ": expected an object of art ids, {\"id\": [shapes...], ...}");
  std::map<std::string, Art, std::less<>> loaded;
  for (const auto& [id, shapes] : doc.items()) {
    Place at{source, id, 0, {}};
    if (id.empty()) at.fail("", "an art id cannot be empty");
    // sources_ holds ids from earlier loads, so loading the same file a second time fails here as
    // well.
    if (auto it = sources_.find(id); it != sources_.end())
      at.fail("", "already defined in " + it->second);
    if (!shapes.is_array()) at.fail("", "expected a list of shapes");
    Art art;
    art.id = id;
    for (size_t i = 0; i < shapes.size(); ++i) {
      art.shapes.push_back(readShape(shapes[i], Place{source, id, i + 1, {}}));
      // The radius grows to the farthest shape; an empty list of shapes is accepted and leaves it
      // at 0.
      art.boundsRadius = std::max(art.boundsRadius, boundsOf(art.shapes.back()));
    }
    loaded.emplace(id, std::move(art));
  }
  // Nothing is written to the members before this point, so an error thrown above leaves both maps
  // as they were. They are filled together and hold the same ids.
  for (auto& [id, art] : loaded) {
    sources_.emplace(id, source);
    arts_.emplace(id, std::move(art));
  }
}

const Art* ArtCatalogue::find(std::string_view id) const {
  auto it = arts_.find(id);
  // Map nodes do not move when others are added, so the pointer stays good across later loads.
  return it == arts_.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtCatalogue::ids() const {
  std::vector<std::string> out;
  // The map is ordered by key, so the ids come out sorted.
  for (const auto& [id, art] : arts_) out.push_back(id);
  return out;
}

}  // namespace engine
