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

// The length in bytes (1 to 4) of the well-formed character that begins
// text, with its code point; 0 when the bytes there are none (a lone
// continuation byte, a character cut short, an overlong form, a surrogate,
// or past U+10FFFF).
inline size_t validCharacterLength(std::string_view text, char32_t& codePoint) {
  if (text.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if (!continuesCharacter(text[i])) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

// C0 and C1 control characters and DEL: nothing a name or a label shows.
inline bool isControlCharacter(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

// Removes the last character (all of its bytes); nothing when text is empty.
inline void popCharacter(std::string& text) {
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace engine
