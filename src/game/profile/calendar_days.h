#pragma once
// Once-a-day limits. Each limit keeps the day of the month it was last had
// under its own key (as every stored profile has it) and, beside it, the full
// date under dateKey(key) as yyyymmdd. A day is new only when its date is
// later than the one kept: a clock moved back grants nothing, and the same
// day of a later month is a new day. A profile kept before the full date was
// (no date key yet) compares the day of the month, once.
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/store.h"

namespace game {

// The key of the full date beside a day key: "weekDay4" -> "weekDay4Date".
std::string dateKey(std::string_view dayKey);
// yyyymmdd.
int dateNumber(const engine::LocalTime& t);

bool isNewDay(const engine::Store& store, std::string_view dayKey, const engine::LocalTime& today);
// Keeps today as the day last had under dayKey (never a date earlier than
// the one kept).
void markDay(engine::Store& store, std::string_view dayKey, const engine::LocalTime& today);

}  // namespace game
