// Diagnostics for developers; a player never sees them. Any error fails a test or a play script.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

// Sends the lines elsewhere. With no sink, warnings and errors go to standard error.
void SetSink(Sink sink);
void Print(Level level, const std::string& line);
void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
