// The local wall clock: a date and time to the second, with no zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A difference of two date-times. Its parts all carry the sign of the whole.
struct TimeSpan {
  std::int64_t totalSeconds = 0;

  int Days() const { return static_cast<int>(totalSeconds / 86400); }
  int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
  int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
  int Seconds() const { return static_cast<int>(totalSeconds % 60); }
};

class DateTime {
 public:
  struct Parts {
    int year, month, day, hour, minute, second;
  };

  static DateTime Now();
  // None for a date or time that does not exist, or a year outside 1 to 9999.
  static std::optional<DateTime> FromParts(const Parts& parts);
  // Reads what ToString writes: ISO 8601, 2030-01-01T12:00:00.
  static std::optional<DateTime> Parse(std::string_view text);

  Parts Split() const;
  std::string ToString() const;
  DateTime AddSeconds(std::int64_t seconds) const { return DateTime(seconds_ + seconds); }
  TimeSpan operator-(DateTime earlier) const { return {seconds_ - earlier.seconds_}; }
  auto operator<=>(const DateTime&) const = default;

  DateTime() = default;

 private:
  explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

  std::int64_t seconds_ = 0;
};

namespace WallClock {
// From now on the clock reads `now` and moves with the frames; none goes back to the machine's clock.
void Script(std::optional<DateTime> now);
}  // namespace WallClock
