// A local date and time kept in the save as six integer keys under a prefix. The object is only a name for those keys.
#pragma once

#include <string_view>

#include "platform/system/date_time.h"

class StoredClock {
 public:
  explicit constexpr StoredClock(std::string_view prefix) : prefix_(prefix) {}

  // Writes the present moment.
  void Save() const { Save(DateTime::Now()); }
  void Save(DateTime moment) const;
  // A missing part reads as that of now, and an impossible date as now.
  DateTime Read() const;
  // Any number of whole days counts as one. Negative when the device's clock was turned back.
  int ElapsedSeconds() const;
  bool IsSet() const;
  void Clear() const;

 private:
  std::string_view prefix_;
};
