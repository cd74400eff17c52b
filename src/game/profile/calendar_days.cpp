/*
 * Answers whether a daily limit is open again and records its use, through the pair of store keys
 * that both functions share.
 */
#include "game/profile/calendar_days.h"

#include <algorithm>

namespace game {

std::string dateKey(std::string_view dayKey) {
  return std::string(dayKey) + "Date";
}

int dateNumber(const engine::LocalTime& t) {
  // Month and day take two digits each, so 5 March 2024 gives 20240305 and comparing the numbers
  // compares the dates.
  return t.year * 10000 + t.month * 100 + t.day;
}

bool isNewDay(const engine::Store& store, std::string_view dayKey, const engine::LocalTime& today) {
  const std::string date = dateKey(dayKey);
  if (!store.has(date)) return store.getInt(dayKey) != today.day;
  return dateNumber(today) > store.getInt(date);
}

void markDay(engine::Store& store, std::string_view dayKey, const engine::LocalTime& today) {
  store.setInt(dayKey, today.day);
  const std::string date = dateKey(dayKey);
  store.setInt(date, std::max(dateNumber(today), store.getInt(date)));
}

}  // namespace game
