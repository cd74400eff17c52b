/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, then hands it to Java or takes
 * it from Java as counted UTF-16 units. Each direction checks its input while decoding: broken
 * UTF-8 and unpaired surrogates turn into a replacement character, so conversion never fails on
 * bad text and its output is well formed.
 */
#include "engine/host/jni_text.h"

#include "engine/core/utf8.h"
#include "engine/host/jni_error.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and moves past it; a malformed sequence
// yields U+FFFD and skips one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(text[pos]);
  // Sequence length from the first byte; 0 marks a byte that cannot start one. 0x80 to 0xBF are
  // continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass
  // U+10FFFF.
  std::size_t length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kReplacement;
  }
  // The mask strips the length bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. For E2 82
  // AC, 0xE2 gives 2, then 0x82, then 0x20AC, the euro sign.
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!continuesCharacter(text[pos + i])) {
      // Moving only one byte keeps the good text after a broken sequence: E2 41 42 gives U+FFFD,
      // then "AB".
      ++pos;
      return kReplacement;
    }
    point = (point << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and points past U+10FFFF are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80, for instance, decodes to 0, below the 0x800 that three bytes must reach. Its two
  // remaining bytes are then rejected in turn, giving three replacements.
  if (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return point;
}

void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, as no sequence yields more units than it has bytes; four bytes become
  // two units.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t point = decodeUtf8(utf8, pos);
    if (point < 0x10000) {
      out += static_cast<char16_t>(point);
    } else {
      // Splits the 20 bits left into two halves: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
      point -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (point >> 10));
      out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t unit = utf16[i];
    if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      // The reverse of the split above: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      // The increment consumes the low half, so the loop does not meet it again as unpaired.
      appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

jstring toJavaString(JNIEnv* env, std::string_view utf8) {
  std::u16string utf16 = utf8ToUtf16(utf8);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  // The length is passed explicitly, so a zero character inside the text does not cut it short.
  jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                static_cast<jsize>(utf16.size()));
  throwIfJavaException(env);
  return text;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  // Sized in UTF-16 units, as GetStringLength counts them, so the region copy fills the buffer
  // exactly.
  std::u16string utf16(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(utf16.size()),
                       reinterpret_cast<jchar*>(utf16.data()));
  return utf16ToUtf8(utf16);
}

}  // namespace engine
