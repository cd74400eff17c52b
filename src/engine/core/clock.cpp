/*
 * Converts between LocalTime, the C library's tm and the 14-digit stamp. Only SystemClock::now()
 * reads the system's time and zone. The arithmetic treats its times as UTC through timegm, so
 * daylight saving never shifts a result.
 */
#include "engine/core/clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {
LocalTime fromTm(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
// tm counts years from 1900 and months from 0: March 2026 becomes 126 and 2.
std::tm toTm(const LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return tm;
}
int twoDigits(const std::string& s, size_t at) {
  char a = s[at], b = s[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}
}  // namespace

LocalTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return fromTm(tm);
}

std::string formatStamp(const LocalTime& t) {
  char buf[32];
  // 2026-03-05 14:07:09 gives "26030514070907". The century is dropped and parseStamp assumes
  // 2000, so only years 2000 to 2099 survive the round trip.
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%02d", t.year % 100, t.month, t.day,
                t.hour, t.minute, t.second, t.minute);
  return buf;
}

std::optional<LocalTime> parseStamp(const std::string& text) {
  if (text.size() != 14) return std::nullopt;
  int f[7];
  for (int i = 0; i < 7; ++i)
    if ((f[i] = twoDigits(text, static_cast<size_t>(i) * 2)) < 0) return std::nullopt;
  LocalTime t{2000 + f[0], f[1], f[2], f[3], f[4], f[5]};
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59 || f[6] != f[4])
    return std::nullopt;
  return t;
}

LocalTime addHours(LocalTime t, int hours) {
  std::tm tm = toTm(t);
  // The hour may leave 0..23; timegm normalizes it. 23:30 on 31 December plus 2 becomes 25:30,
  // read back as 01:30 on 1 January.
  tm.tm_hour += hours;
  tm.tm_isdst = -1;
  std::time_t when = timegm(&tm);  // calendar arithmetic only, no zone shift
  std::tm out{};
  gmtime_r(&when, &out);
  return fromTm(out);
}

long long secondsBetween(const LocalTime& a, const LocalTime& b) {
  std::tm ta = toTm(a), tb = toTm(b);
  return static_cast<long long>(timegm(&tb)) - static_cast<long long>(timegm(&ta));
}

}  // namespace engine
