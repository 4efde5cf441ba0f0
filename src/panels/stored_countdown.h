// A panel's countdown that goes on by the wall clock while the panel is closed: the seconds left and the moment of
// closing, saved under one prefix. The object is only a name for those keys.
#pragma once

#include <string>

#include "core/stored_clock.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

class StoredCountdown {
 public:
  explicit constexpr StoredCountdown(std::string_view prefix) : prefix_(prefix) {}

  // Never negative. A clock that was turned back makes it longer.
  int Remaining() const {
    return std::max(0, SaturatingSub(PrefsStore::GetInt(SecondsKey()), StoredClock(prefix_).ElapsedSeconds()));
  }

  void Save(int remainSeconds) const {
    StoredClock(prefix_).Save();
    PrefsStore::SetInt(SecondsKey(), remainSeconds);
    PrefsStore::Flush();
  }

 private:
  std::string SecondsKey() const { return std::string(prefix_) + "rs"; }

  std::string_view prefix_;
};
