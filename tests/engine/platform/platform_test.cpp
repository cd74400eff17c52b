/*
 * Checks the parts of Platform that need no window, which the tests leave out by passing false:
 * settings handed in by the app, opening a page, and the device's language.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "support/scoped_env.h"

namespace engine {
namespace {

TEST(Platform, SettingsReadWhatTheAppHandedInAndEmptyOtherwise) {
  Log log;
  Platform platform(log, false);
  platform.setSetting("socialPage", "https://example.org/a");
  // A second value under the same name replaces the first.
  platform.setSetting("socialPage", "https://example.org/b");
  EXPECT_EQ(platform.setting("socialPage"), "https://example.org/b");
  EXPECT_EQ(platform.setting("reachabilityAddress"), "");
}

TEST(Platform, WithoutAWindowOpeningAPageIsALogLineOnly) {
  Log log;
  Platform platform(log, false);
  platform.openUrl("https://example.org/page?a=1&b=$(touch x)");
  ASSERT_EQ(log.lines().size(), 1u);
  // The address must come out character for character, with its & and $( ) neither expanded nor
  // escaped.
  EXPECT_EQ(log.lines()[0].text, "open https://example.org/page?a=1&b=$(touch x)");
  EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
}

// The device's languages come from the environment on Linux: LANG first,
// then the list in LANGUAGE.
TEST(Platform, LanguageIsTheFirstPreferredOneOrNone) {
  struct Case {
    const char* language;
    const char* lang;
    std::string expected;
  };
  // With both variables set, LANG's "de" beats the list's "fr". The plain "C" locale names no
  // language and gives an empty string.
  const Case cases[] = {
      {nullptr, "de_DE.UTF-8", "de"}, {"fr_FR:en", "de_DE.UTF-8", "de"},
      {"fr_FR:en", nullptr, "fr"},    {nullptr, "C.UTF-8", ""},
      {nullptr, nullptr, ""},
  };
  const support::ScopedEnv language("LANGUAGE"), lang("LANG");
  Log log;
  Platform platform(log, false);
  // One Platform serves all the cases, so language() has to read the environment at the call and
  // not keep what it saw when it was built.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(no LANG)");
    language.set(c.language);
    lang.set(c.lang);
    EXPECT_EQ(platform.language(), c.expected);
  }
}

}  // namespace
}  // namespace engine
