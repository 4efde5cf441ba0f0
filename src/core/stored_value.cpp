/*
 * Brings integers from the save into the range their caller allows, logging each correction, and
 * writes single values with a flush.
 */
#include "core/stored_value.h"

#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/math.h"

int ReadIntInRange(std::string_view key, int fallback, int low, int high) {
  // The fallback is clamped as well, so one outside the range comes back as the nearest bound.
  return BringIntoRange(key, PrefsStore::GetInt(key, fallback), low, high);
}

int BringIntoRange(std::string_view key, int stored, int low, int high) {
  const int value = Clamp(stored, low, high);
  if (value != stored) Log::Warning("The save's \"{}\" is {}, which cannot be; using {}", key, stored, value);
  return value;
}

void WriteNow(std::string_view key, int value) {
  PrefsStore::SetInt(key, value);
  PrefsStore::Flush();
}
