/*
 * Turns text into numbers and lists, and lists back into text. The number parsers accept a text
 * only when from_chars consumes all of it, and otherwise throw ParseFailure quoting the text. A
 * bad list index is reported through throwIndex, which element calls.
 */
#include "engine/core/parse.h"

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"

namespace engine {

int parseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early also fails: "12a" parses 12 but leaves end before the "a".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ParseFailure("not a 32-bit integer: \"" + std::string(text) + "\"");
  return value;
}

float parseFloat(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan", so finiteness is checked separately.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    throw ParseFailure("not a number: \"" + std::string(text) + "\"");
  return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // For "a;" start is 2, the text's length, so substr gives the last empty field.
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string join(const std::vector<std::string>& fields, char separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += separator;
    out += fields[i];
  }
  return out;
}

void throwIndex(long long i, size_t size) {
  throw MissingReference("index " + std::to_string(i) + " outside a list of " +
                         std::to_string(size));
}

}  // namespace engine
