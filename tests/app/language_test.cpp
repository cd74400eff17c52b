// The game in a second language: which language a run takes, and that every
// text a player can see has its entry in the Russian catalogue.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/render/canvas_text.h"
#include "engine/render/text_label.h"
#include "engine/render/translations.h"
#include "game/fight/main_config.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "support/harness.h"
#include "support/scoped_env.h"

namespace {

// Calls fn with the text of each label and canvas text from o downwards. An inactive object ends
// its branch, since nothing below it is shown.
void eachShown(const engine::Object& o, const std::function<void(const std::string&)>& fn) {
  if (!o.activeInHierarchy()) return;
  if (const auto* label = o.get<engine::TextLabel>()) fn(label->text);
  if (const auto* text = o.get<engine::CanvasText>()) fn(text->text);
  for (const engine::ObjectRef& child : o.children())
    if (const engine::Object* c = child.get()) eachShown(*c, fn);
}

// Every text with a letter in it that the world shows now and the catalogue lacks.
std::set<std::string> untranslated(engine::World& world) {
  // A set, so a text shown in several places is reported once and the list comes out in a steady
  // order.
  std::set<std::string> out;
  for (const engine::ObjectRef& root : world.roots())
    eachShown(*root, [&](const std::string& text) {
      bool letter = false;
      // Only Latin letters count: "6307" or "0:00" needs no entry, and a text already in Cyrillic
      // is passed over.
      for (char c : text) letter |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (letter && !engine::Translations::shared().has(text)) out.insert(text);
    });
  return out;
}

// Empty for an empty set. Comparing this with "" instead of checking a flag makes a failure print
// the missing texts, in quotes.
std::string list(const std::set<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += "\"" + t + "\" ";
  return out;
}

support::HarnessConfig russian() {
  support::HarnessConfig c;
  c.language = "ru";
  // About 11.6 days, far longer than the seconds these tests play.
  c.interstitialEverySeconds = 1e6f;
  return c;
}

TEST(Language, EveryTextOfTheMenuHasARussianEntry) {
  support::Harness h(russian());
  support::writeExistingProfile(h.store());
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(30);
  EXPECT_EQ(list(untranslated(h.world())), "") << "the first window";
  h.tap("b_getRewards");
  h.step(60);
  EXPECT_EQ(list(untranslated(h.world())), "") << "the day's reward";
  // Every page and its tabs, as the tabs open them.
  for (const char* tab :
       {"b_destroyParent", "b_story", "b_arrowRight", "b_arrowRight", "b_shop", "b_chests",
        "b_resources", "b_other", "b_online", "b_items", "b_weapons", "b_character", "b_craft",
        "b_skin", "b_info", "b_spinMenu", "b_achievements"}) {
    // A button that is not there now is skipped, and the page in view is checked again.
    if (h.world().tryFind(tab)) h.tap(tab);
    h.step(30);
    EXPECT_EQ(list(untranslated(h.world())), "") << "after " << tab;
  }
}

TEST(Language, EveryTextOfAFightAndItsPanelsHasARussianEntry) {
  // Each outcome gets its own harness and profile, so the second fight does not start from what
  // the first one left.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "victory" : "defeat");
    support::Harness h(russian());
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    h.store().setString(game::keys::kStoryLevel, "3");
    ASSERT_TRUE(h.load("3"));
    // Steps are sixtieths of a second: four seconds of fight here, eight for the end panel below.
    h.step(4 * 60);
    EXPECT_EQ(list(untranslated(h.world())), "") << "in the fight";
    h.tap("ButtonPause");
    h.step(2);
    EXPECT_EQ(list(untranslated(h.world())), "") << "paused";
    // The fight goes on again before its end is called, so the panel is not checked over the
    // pause.
    h.tap("b_play");
    h.step(2);
    game::MainConfig& config = game::requireMainConfig(h.world());
    // Ends the fight directly, so the panel's texts do not depend on how the fight would go.
    won ? config.Victory() : config.Defeat();
    h.step(8 * 60);
    EXPECT_EQ(list(untranslated(h.world())), "") << "on the panel";
  }
}

TEST(Language, TheLessonsHaveRussianEntries) {
  for (const char* level : {"1", "2"}) {
    SCOPED_TRACE(level);
    support::Harness h(russian());
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    ASSERT_TRUE(h.load(level));
    // Looks every half second for ten seconds, to catch lesson texts that are shown only for a
    // while.
    for (int s = 0; s < 20; ++s) {
      h.step(30);
      EXPECT_EQ(list(untranslated(h.world())), "") << "at " << s / 2.0 << " s";
    }
  }
}

TEST(Language, TheSettingElseTheDeviceLanguageNamesTheCatalogue) {
  struct Case {
    const char* setting;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"ru", "de_DE.UTF-8", "ru"},  // the setting wins over the device
      {"", "ru_RU.UTF-8", "ru"},    // no setting: the device's language
      {"", "de_DE.UTF-8", "en"},    // a language without a catalogue: the source texts
      {"en", "ru_RU.UTF-8", "en"}, {"../ru", "C.UTF-8", "en"},  // never a path
  };
  const support::ScopedEnv language("LANGUAGE"), lang("LANG");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " / " + c.lang);
    // Unset so that LANG alone speaks for the device, whatever the machine running the test has in
    // LANGUAGE.
    language.set(nullptr);
    lang.set(c.lang);
    support::HarnessConfig config;
    config.language = c.setting;
    // Built after the variables and the setting are in place, since the run's language is asked
    // for right after.
    support::Harness h(config);
    EXPECT_EQ(h.runtime().language(), c.expected);
    EXPECT_EQ(engine::Translations::shared().translate("PLAY"),
              std::string(c.expected) == "ru" ? "В БОЙ" : "PLAY");
  }
  // The run's end takes its catalogue with it.
  EXPECT_EQ(engine::Translations::shared().translate("PLAY"), "PLAY");
}

TEST(Language, NumbersGoBackIntoTheirTranslatedText) {
  // A catalogue of its own, so the shared one neither helps nor is changed.
  engine::Translations t;
  t.use({{"Kill {} in survival", "Убейте {} в выживании"},
         {"{} VS {}", "{} НА {}"},
         {"+{} damage a level", "+{} урона за уровень"}});
  EXPECT_EQ(t.translate("Kill 25 in survival"), "Убейте 25 в выживании");
  EXPECT_EQ(t.translate("1 VS 5"), "1 НА 5");
  // The decimal point belongs to the number: one {} takes the whole "0.15", and the plus sign
  // stays part of the pattern.
  EXPECT_EQ(t.translate("+0.15 damage a level"), "+0.15 урона за уровень");
  // A text without a matching entry comes back unchanged, be it a bare number or words.
  EXPECT_EQ(t.translate("6307"), "6307");
  EXPECT_EQ(t.translate("Not in the catalogue"), "Not in the catalogue");
}

}  // namespace
