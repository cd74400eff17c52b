#pragma once
// A weapon item record: the nine ';'-separated fields stored under an item
// key, e.g. "12;crafted;7;-3;4;55;0;0;6". The record is player-editable text,
// so every read checks: a field past the end throws MissingReference, a field
// that is not a 32-bit decimal throws ParseFailure. Either ends the caller's
// step at that field; bonuses read before it stay applied.
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum WeaponField : int {
  kWeaponNumberField = 0,  // index into WeaponCollector.Weapons
  kOriginField = 1,        // "0", or "crafted"; never a number
  kLevelField = 2,         // upgrade level
  kDamageField = 3,        // added to the weapon's damage
  kCritChanceField = 4,    // percentage points
  kStunField = 5,          // hundredths
  kDisarmChanceField = 6,  // percentage points
  kDragField = 7,          // thousandths, may be negative
  kMassField = 8,          // tenths
  kWeaponFieldCount = 9,
};

inline constexpr char kFieldSeparator = ';';
inline constexpr std::string_view kOriginPlain = "0";
inline constexpr std::string_view kOriginCrafted = "crafted";

class WeaponRecord {
 public:
  explicit WeaponRecord(std::string_view text);
  // A bought, won or starting weapon: "<number>;0;0;0;0;0;0;0;0".
  static WeaponRecord plain(int weaponNumber);

  // Field as a 32-bit integer.
  int number(int field) const;
  // Field as stored.
  const std::string& text(int field) const;
  int weaponNumber() const { return number(kWeaponNumberField); }
  bool crafted() const { return text(kOriginField) == kOriginCrafted; }
  size_t fieldCount() const { return fields_.size(); }
  std::string str() const;

  // An upgrade: fields 0 and 1 kept, field 2 the integer sum, fields 3 to 8
  // decimal sums written without a decimal point when whole ("-3" + "2" is
  // "-1", "1" + "0.5" is "1.5"). The result has nine fields.
  WeaponRecord incremented(const WeaponRecord& increment) const;

 private:
  WeaponRecord() = default;
  std::vector<std::string> fields_;
};

// The increment applied to record text, as the upgrade panel stores it.
std::string applyIncrement(std::string_view record, std::string_view increment);

}  // namespace game
