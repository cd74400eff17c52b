#pragma once
// Counting and trimming UTF-8 text by characters (code points), not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A byte that continues a character rather than starting one.
inline bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline size_t utf8Length(std::string_view text) {
  size_t n = 0;
  for (const char c : text)
    if (!continuesCharacter(c)) ++n;
  return n;
}

// Removes the last character (all of its bytes); nothing when text is empty.
inline void popCharacter(std::string& text) {
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace engine
