#pragma once
// The art catalogue: every picture of the game is a list of flat shapes in
// local units (a sprite of scale 1 spans about one world unit), tinted by the
// renderer's colour when drawn. Art files are JSON under assets/art/:
//
//   { "fx/spark": [
//       {"type": "polygon", "points": [[0, 0.5], [0.1, 0], [0, -0.5], [-0.1, 0]],
//        "color": "#ffe680", "outline": {"width": 0.05, "color": "#000000"}},
//       {"type": "circle", "center": [0, 0], "radius": 0.1, "color": [1, 1, 1, 0.5]},
//       {"type": "line", "points": [[0, 0], [0, 1]], "width": 0.2} ] }
//
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; white when left
// out. Lines are round-capped polylines. Unknown fields are errors.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Shape {
  enum class Kind { Polygon, Circle, Line };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;    // polygon outline or line points
  std::vector<int> triangles;  // polygon fill, three indices into points each
  bool convex = false;         // polygon: no inward corner (drawn in bands)
  Vec2 center;                 // circle
  float radius = 0;            // circle
  float width = 0;             // line
  Color color;
  float outlineWidth = 0;  // polygon and circle; 0 draws no outline
  Color outlineColor{0, 0, 0, 1};
};

struct Art {
  std::string id;
  std::vector<Shape> shapes;
  float boundsRadius = 0;  // every shape lies within this distance of the origin
};

// A file that cannot be read, is not valid JSON or describes a shape wrongly.
// The message names the file, the art id, the shape and the field.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArtCatalogue {
 public:
  // Every *.json file below dir, in path order. Throws ArtError.
  void loadDirectory(const std::string& dir);
  void loadFile(const std::string& path);
  // Parses one file's text; source names it in errors. All or nothing: on an
  // error the catalogue is unchanged. An id defined twice is an error.
  void loadText(std::string_view json, const std::string& source);

  const Art* find(std::string_view id) const;
  bool contains(std::string_view id) const { return find(id) != nullptr; }
  std::vector<std::string> ids() const;
  size_t size() const { return arts_.size(); }

 private:
  std::map<std::string, Art, std::less<>> arts_;
  std::map<std::string, std::string, std::less<>> sources_;  // id -> file that defined it
};

}  // namespace engine
