#pragma once
// Reading one JSON data file. Comments (// and /* */) are allowed so that
// designers can say why a number is what it is. A syntax error is reported as
// "file:line:column: ..."; a key written twice in one object is an error too,
// since the parser would otherwise keep one of the two without a word.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonFile {
  nlohmann::json doc;
  bool missing = false;  // there is no such file
  std::string error;     // empty when doc holds the file
  // A fault of the text, in parts for readers that word their own lines:
  // "3:18" or the JSON path of a key written twice, and what is wrong there.
  std::string where, reason;
  bool ok() const { return !missing && error.empty(); }
};

// display is the name used in messages, e.g. "assets/scenes/sandbox.json".
JsonFile readJsonFile(const std::filesystem::path& path, const std::string& display);
JsonFile parseJsonText(std::string_view text, const std::string& display);

// "line:column" (both from 1) of a byte offset into text.
std::string lineColumn(std::string_view text, size_t offset);

}  // namespace engine
