/*
 * Builds JSON paths and fault lines. Whole lines and those error() composes both pass through
 * line(), which drops repeats and keeps the order of first report.
 */
#include "engine/json/load_report.h"

#include <cctype>

namespace engine {
namespace {

bool plainWord(std::string_view key) {
  if (key.empty()) return false;
  // The cast matters: isalnum is undefined for the negative values that non-ASCII bytes have where
  // char is signed.
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

}  // namespace

std::string jsonKey(const std::string& path, std::string_view key) {
  if (plainWord(key)) return path.empty() ? std::string(key) : path + "." + std::string(key);
  std::string quoted;
  for (char c : key) {
    // Escaped so the key's end stays clear: a"b becomes ["a\"b"].
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return path + "[\"" + quoted + "\"]";
}

std::string jsonIndex(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

void LoadReport::error(const DataPlace& at, std::string_view message, std::string_view component,
                       std::string_view field) {
  std::string text = at.file;
  if (!at.json.empty()) text += ": " + at.json;
  std::vector<std::string> what;
  if (!at.object.empty()) what.push_back("object \"" + at.object + "\"");
  if (!component.empty()) what.push_back("component " + std::string(component));
  if (!field.empty()) what.push_back("field \"" + std::string(field) + "\"");
  // Gives, for example, : object "HERO", component Move, field "speed".
  for (size_t i = 0; i < what.size(); ++i) text += (i == 0 ? ": " : ", ") + what[i];
  text += ": ";
  text += message;
  line(std::move(text));
}

void LoadReport::line(std::string text) {
  // insert copies text, so it is still intact to be moved afterwards.
  if (seen_.insert(text).second) errors_.push_back(std::move(text));
}

}  // namespace engine
