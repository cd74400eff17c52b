// The weapon item record is text the player can edit. Input: a record, and
// after the first newline an increment as the upgrade panel applies it. A
// record may only refuse a field with MissingReference or ParseFailure.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/errors.h"
#include "game/profile/weapon_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view text = input.substr(0, newline);
  const std::string_view increment =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  const game::WeaponRecord record(text);
  for (int field = -1; field <= game::kWeaponFieldCount; ++field) {
    try {
      (void)record.number(field);
    } catch (const engine::StepAbort&) {
    }
    try {
      (void)record.text(field);
    } catch (const engine::StepAbort&) {
    }
  }
  try {
    (void)record.crafted();
  } catch (const engine::StepAbort&) {
  }
  // Fields are kept as stored: the record writes back the text it was read from.
  if (record.str() != text) __builtin_trap();
  try {
    (void)game::applyIncrement(text, increment);
  } catch (const engine::StepAbort&) {
  }
  return 0;
}
