#pragma once
// The device's local clock behind an interface, so tests set the date, and
// the one place where the profile's "yyMMddHHmmssmm" stamps are written and read.
#include <optional>
#include <string>

namespace engine {

struct LocalTime {
  int year = 2000;  // full year, e.g. 2026
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0, minute = 0, second = 0;
  bool operator==(const LocalTime&) const = default;
  auto operator<=>(const LocalTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
  int dayOfMonth() const { return now().day; }
};

class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalTime t = {}) : time_(t) {}
  LocalTime now() const override { return time_; }
  void set(LocalTime t) { time_ = t; }

 private:
  LocalTime time_;
};

// Two-digit year, month, day, hour, minutes, seconds, then the minutes again.
std::string formatStamp(const LocalTime& t);
// The inverse of formatStamp; nothing for a text that is not such a stamp
// (or whose two minute fields differ).
std::optional<LocalTime> parseStamp(const std::string& text);
// Adds whole hours, carrying into days, months and years.
LocalTime addHours(LocalTime t, int hours);
// Seconds from a to b by the calendar (negative when b is earlier).
long long secondsBetween(const LocalTime& a, const LocalTime& b);

}  // namespace engine
