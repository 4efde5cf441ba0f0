/*
 * Passes each line to one process-wide sink, or to Print when none is set, in which case Info
 * lines are dropped.
 */
#include "platform/system/log.h"

namespace Log {
namespace {
Sink g_sink;
}

void SetSink(Sink sink) { g_sink = std::move(sink); }

void Print(Level level, const std::string& line) {
  // Indexed by the level's value, so the order must match the enum.
  constexpr const char* kNames[] = {"info", "warning", "error"};
  fmt::print(stderr, "{}: {}\n", kNames[static_cast<int>(level)], line);
}

void Write(Level level, const std::string& line) {
  if (g_sink) {
    g_sink(level, line);
  } else if (level != Level::Info) {
    Print(level, line);
  }
}

}  // namespace Log
