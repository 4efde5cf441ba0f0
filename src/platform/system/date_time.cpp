/*
 * Converts between a count of seconds since the start of 1970 and calendar fields, and supplies
 * the current moment from the machine or from a script. The count is already in local time, so the
 * calendar arithmetic needs no zone. Parse ends in FromParts and ToString starts from Split, so
 * text and fields follow the same path.
 */
#include "platform/system/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "platform/system/time.h"
#include "platform/text/strings.h"

namespace {
std::optional<DateTime> g_scriptedStart;
std::uint64_t g_scriptedFrame = 0;

bool Within(int value, int low, int high) { return value >= low && value <= high; }
}  // namespace

void WallClock::Script(std::optional<DateTime> now) {
  // The frame count is taken together with the start, so a scripted time begins to run at this
  // call.
  g_scriptedStart = now;
  g_scriptedFrame = Time::FrameCount();
}

DateTime DateTime::Now() {
  if (g_scriptedStart) {
    const auto frames = static_cast<std::int64_t>(Time::FrameCount() - g_scriptedFrame);
    // Whole seconds only: after 150 frames the clock has moved by 2. It counts frames, so the time
    // scale has no effect on it.
    return g_scriptedStart->AddSeconds(frames / Time::kFramesPerSecond);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Adding the zone's offset makes Split give local fields: at an offset of 7200, 10:00 UTC reads
  // as 12:00.
  return DateTime(now + local.tm_gmtoff);
}

std::optional<DateTime> DateTime::FromParts(const Parts& p) {
  using namespace std::chrono;
  if (!Within(p.year, 1, 9999) || !Within(p.month, 1, 12) || !Within(p.day, 1, 31) || !Within(p.hour, 0, 23) ||
      !Within(p.minute, 0, 59) || !Within(p.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(p.year) / p.month / p.day;
  // The ranges above let 31 April through. Without this test the conversion to days would carry it
  // over to 1 May.
  if (!date.ok()) return std::nullopt;
  const sys_seconds moment = sys_days(date) + hours(p.hour) + minutes(p.minute) + seconds(p.second);
  return DateTime(moment.time_since_epoch().count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // A zero in the shape marks a place for a digit; the separators must match exactly.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  const auto field = [text](std::size_t at, std::size_t length) {
    // -1 lies outside each range in FromParts, so a field that does not parse makes the whole text
    // fail.
    return ParseInt(text.substr(at, length)).value_or(-1);
  };
  return FromParts({field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)});
}

DateTime::Parts DateTime::Split() const {
  using namespace std::chrono;
  const sys_seconds moment{seconds(seconds_)};
  // Rounds down, not toward zero, so the time of day is not negative before 1970: -1 second is
  // 23:59:59 on 31 December 1969.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const TimeSpan time{(moment - midnight).count()};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          time.Hours(),
          time.Minutes(),
          time.Seconds()};
}

std::string DateTime::ToString() const {
  const Parts p = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}
