#include "engine/host/jni_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JniTextTest, RoundTripsEveryPlane) {
  // ASCII, two-, three- and four-byte forms; the last needs a surrogate pair,
  // which JNI's modified UTF-8 would write as six bytes.
  const std::string text = "Tether é 中 🥊";
  std::u16string utf16 = utf8ToUtf16(text);
  EXPECT_EQ(utf16, u"Tether é 中 🥊");
  EXPECT_EQ(utf16ToUtf8(utf16), text);
}

TEST(JniTextTest, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},                            // a byte that never starts a character
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"x\xE4\xB8", u"x\uFFFD\uFFFD"},          // cut short at the end
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;

  EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t{0xD800}, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t{0xDC00}}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
