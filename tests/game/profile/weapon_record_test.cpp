/*
 * Checks the semicolon-separated text that describes one weapon: reading its fields, adding an
 * upgrade to it, and failing on bad input. Fields count from 0. An upgrade is itself a record of
 * the same layout, and applyIncrement returns new text rather than changing the old, so upgrades
 * chain by feeding each result into the next call. A field that is absent and a field that cannot
 * be parsed raise different errors.
 */
#include "game/profile/weapon_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/core/errors.h"

namespace game {
namespace {

TEST(WeaponRecord, PlainRecordAndFields) {
  EXPECT_EQ(WeaponRecord::plain(7).str(), "7;0;0;0;0;0;0;0;0");
  // Damage is field 3, here -3, and drag is field 7, here the lowest 32-bit int, which must parse
  // without overflowing. The same text comes back from str().
  WeaponRecord crafted("12;crafted;7;-3;4;55;0;-2147483648;6");
  EXPECT_EQ(crafted.weaponNumber(), 12);
  EXPECT_TRUE(crafted.crafted());
  EXPECT_FALSE(WeaponRecord::plain(0).crafted());
  EXPECT_EQ(crafted.number(kDamageField), -3);
  EXPECT_EQ(crafted.number(kDragField), INT_MIN);
  EXPECT_EQ(crafted.str(), "12;crafted;7;-3;4;55;0;-2147483648;6");
}

TEST(WeaponRecord, IncrementSumsFromFieldTwoAndKeepsTheRest) {
  struct Case {
    const char* record;
    const char* increment;
    const char* result;
  };
  // In the crafted row, field 3 is -3 + 5 = 2 and field 5 is 55 + 10 = 65. The number 16777217 is
  // 2^24 + 1, which a float would round to 16777216. The last row has ten fields and its result
  // nine.
  const Case cases[] = {
      // Weapon number and origin come from the record, never from the increment.
      {"20;0;0;0;0;0;0;0;0", "5;crafted;1;0;2;0;0;0;0", "20;0;1;0;2;0;0;0;0"},
      {"12;crafted;7;-3;4;55;0;0;6", "0;0;1;5;1;10;1;0;1", "12;crafted;8;2;5;65;1;0;7"},
      // Whole decimal sums lose their decimal point; others keep their fraction.
      {"1;0;0;1;0;0;0;0;0", "0;0;0;1.0;0;0;0;0;0", "1;0;0;2;0;0;0;0;0"},
      {"1;0;0;1;0;0;0;0;0", "0;0;0;0.5;0;0;0;0;0", "1;0;0;1.5;0;0;0;0;0"},
      // Integer sums stay exact beyond a float's 24 bits.
      {"1;0;0;16777217;0;0;0;0;0", "0;0;0;0;0;0;0;0;0", "1;0;0;16777217;0;0;0;0;0"},
      // Extra fields of a longer record are not carried over.
      {"1;0;0;0;0;0;0;0;0;9", "0;0;1;0;0;0;0;0;0", "1;0;1;0;0;0;0;0;0"},
  };
  for (const Case& c : cases) EXPECT_EQ(applyIncrement(c.record, c.increment), c.result);
}

TEST(WeaponRecord, CraftedMarkerSurvivesEveryUpgrade) {
  std::string record = "12;crafted;7;-3;4;55;0;0;6";
  const char* upgrades[] = {"0;0;1;0;2;0;0;0;0", "0;0;1;3;0;0;0;0;0", "0;0;1;0;0;0;0;-5;0",
                            "0;0;1;0;0;0;0;0;2"};
  // Over the four upgrades field 2 goes from 7 to 11, field 3 from -3 to 0, field 4 from 4 to 6,
  // field 7 from 0 to -5 and field 8 from 6 to 8. Field 1 is never summed, so the word survives.
  for (const char* upgrade : upgrades) record = applyIncrement(record, upgrade);
  EXPECT_EQ(record, "12;crafted;11;0;6;55;0;-5;8");
}

TEST(WeaponRecord, DragFieldCanGoNegative) {
  std::string record = WeaponRecord::plain(3).str();
  // There is no floor at zero: 0 - 5 gives -5, and the second pass gives -10.
  record = applyIncrement(record, "0;0;0;0;0;0;0;-5;0");
  EXPECT_EQ(WeaponRecord(record).text(kDragField), "-5");
  record = applyIncrement(record, "0;0;0;0;0;0;0;-5;0");
  EXPECT_EQ(record, "3;0;0;0;0;0;0;-10;0");
  EXPECT_EQ(WeaponRecord(record).number(kDragField), -10);
}

// Records are player-editable text: every bad read ends the step with a
// StepAbort of the right kind and nothing worse.
TEST(WeaponRecord, MalformedRecordsEndTheStep) {
  // Missing means the index lies outside the record, below 0 or past its last field. Parse means
  // the field is there but its text is not a valid number for that use.
  enum class Error { Missing, Parse };
  struct Case {
    const char* what;
    std::function<void()> read;
    Error error;
  };
  const std::string good = "1;0;0;0;0;0;0;0;0";
  // An empty record still has one empty field, so reading its weapon number is a parse error, not
  // a missing field. Field 2 must stay whole: a sum of 0.5 is refused there, though field 3
  // accepts it. In an upgrade either side can be the bad one, the record or the increment.
  const std::vector<Case> cases = {
      {"empty record", [] { (void)WeaponRecord("").weaponNumber(); }, Error::Parse},
      {"short record", [] { (void)WeaponRecord("1;0;0").number(kMassField); }, Error::Missing},
      {"no origin", [] { (void)WeaponRecord("1").crafted(); }, Error::Missing},
      {"negative field", [] { (void)WeaponRecord(";0").text(-1); }, Error::Missing},
      {"word as weapon", [] { (void)WeaponRecord("x;0;0;0;0;0;0;0;0").weaponNumber(); },
       Error::Parse},
      {"beyond 32 bits", [] { (void)WeaponRecord("99999999999;0;0;0;0;0;0;0;0").weaponNumber(); },
       Error::Parse},
      {"just past int max",
       [] { (void)WeaponRecord("1;0;0;2147483648;0;0;0;0;0").number(kDamageField); }, Error::Parse},
      {"fraction as level", [] { (void)WeaponRecord("1;0;1.5;0;0;0;0;0;0").number(kLevelField); },
       Error::Parse},
      {"short record upgraded", [&] { applyIncrement("1;0;0;0", good); }, Error::Missing},
      {"short increment", [&] { applyIncrement(good, "0;0;1"); }, Error::Missing},
      {"word as level", [&] { applyIncrement("1;0;x;0;0;0;0;0;0", good); }, Error::Parse},
      {"fraction level sum", [&] { applyIncrement(good, "0;0;0.5;0;0;0;0;0;0"); }, Error::Parse},
      {"word as bonus", [&] { applyIncrement("1;0;0;0;0;abc;0;0;0", good); }, Error::Parse},
      {"empty bonus", [&] { applyIncrement(good, "0;0;0;0;0;0;;0;0"); }, Error::Parse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // EXPECT_THROW needs its exception type at compile time, so the expected kind picks between
    // two checks.
    if (c.error == Error::Missing)
      EXPECT_THROW(c.read(), engine::MissingReference);
    else
      EXPECT_THROW(c.read(), engine::ParseFailure);
  }
}

}  // namespace
}  // namespace game
