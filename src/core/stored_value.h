// Numbers in the save, which may have been damaged or edited since they were written.
#pragma once

#include <limits>
#include <string_view>

// The stored integer, brought into [low, high] with a warning. The key itself is left as it is.
int ReadIntInRange(std::string_view key, int fallback, int low, int high);
// The same for a number that was read from within the text under `key`.
int BringIntoRange(std::string_view key, int stored, int low, int high);
// A count or an amount: 0 when missing, and never negative.
inline int ReadCount(std::string_view key) { return ReadIntInRange(key, 0, 0, std::numeric_limits<int>::max()); }

// Writes a value that matters, and flushes the store.
void WriteNow(std::string_view key, int value);
