#pragma once
// What a load found wrong, one line per fault, each naming where it sits: the
// file, the JSON path in it, the object path (in that file's terms), the
// component and the field, and what was expected. The same line is kept once:
// a fault inside a template is met again by every copy built from it.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

// "objects" + 2 -> "objects[2]"; "" + "objects" -> "objects"; keys that are not
// plain words are bracketed: set["_Body/Move.speed"].
std::string jsonKey(const std::string& path, std::string_view key);
std::string jsonIndex(const std::string& path, size_t index);

struct DataPlace {
  std::string file;    // as shown: "assets/scenes/sandbox.json"
  std::string json;    // "objects[2].components[0].speed"
  std::string object;  // "HERO/_BodyMain"

  DataPlace key(std::string_view k) const { return {file, jsonKey(json, k), object}; }
  DataPlace index(size_t i) const { return {file, jsonIndex(json, i), object}; }
};

class LoadReport {
 public:
  // file: json: object "o", component C, field "f": message (empty parts are left out).
  void error(const DataPlace& at, std::string_view message, std::string_view component = {},
             std::string_view field = {});
  // A line already complete, e.g. a syntax error with its line and column.
  void line(std::string text);

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
  std::unordered_set<std::string> seen_;
};

}  // namespace engine
