/*
 * Splits a weapon record into text fields, reads them with checks and joins them again. Fields
 * stay text until number() parses one, so an odd field does no harm before it is read. An upgrade
 * builds a new record field by field from two others and leaves both unchanged.
 */
#include "game/profile/weapon_record.h"

#include <charconv>
#include <cmath>

#include "engine/core/parse.h"

namespace game {

namespace {

// One leading minus is allowed; "-", "+5" and "1.5" are not integers here and take the float path
// in decimalSum.
bool isIntegerText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Integer texts add exactly; a float sum would round above 2^24.
std::string decimalSum(std::string_view a, std::string_view b) {
  if (isIntegerText(a) && isIntegerText(b))
    return std::to_string(static_cast<long long>(engine::parseInt(a)) + engine::parseInt(b));
  float sum = engine::parseFloat(a) + engine::parseFloat(b);
  // The bound keeps the cast within long long; "1.5" + "0.5" gives 2.0 and is written "2".
  if (std::isfinite(sum) && sum == std::trunc(sum) && std::fabs(sum) < 9.0e18f)
    return std::to_string(static_cast<long long>(sum));
  char buffer[32];
  // to_chars writes no terminating zero, so the text ends at result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, sum);
  return std::string(buffer, result.ptr);
}

}  // namespace

WeaponRecord::WeaponRecord(std::string_view text) : fields_(engine::split(text, kFieldSeparator)) {}

WeaponRecord WeaponRecord::plain(int weaponNumber) {
  // The leading separator yields an empty field 0, which the next line fills.
  WeaponRecord record(";0;0;0;0;0;0;0;0");
  record.fields_[kWeaponNumberField] = std::to_string(weaponNumber);
  return record;
}

int WeaponRecord::number(int field) const {
  return engine::parseInt(text(field));
}

const std::string& WeaponRecord::text(int field) const {
  return engine::element(fields_, field);
}

std::string WeaponRecord::str() const {
  return engine::join(fields_, kFieldSeparator);
}

WeaponRecord WeaponRecord::incremented(const WeaponRecord& increment) const {
  WeaponRecord out;
  out.fields_.reserve(kWeaponFieldCount);
  out.fields_.push_back(text(kWeaponNumberField));
  out.fields_.push_back(text(kOriginField));
  // The level is parsed as an integer on both sides, so "1.5" here throws instead of being summed
  // as a decimal.
  out.fields_.push_back(
      std::to_string(static_cast<long long>(number(kLevelField)) + increment.number(kLevelField)));
  for (int field = kDamageField; field < kWeaponFieldCount; ++field)
    out.fields_.push_back(decimalSum(text(field), increment.text(field)));
  return out;
}

std::string applyIncrement(std::string_view record, std::string_view increment) {
  return WeaponRecord(record).incremented(WeaponRecord(increment)).str();
}

}  // namespace game
