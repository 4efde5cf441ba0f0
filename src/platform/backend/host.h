// The machine that the game runs on.
#pragma once

#include <string>

namespace Host {

// With a closing slash.
std::string ExecutableFolder();
// $XDG_DATA_HOME/pinepaw.
std::string DefaultSaveFolder();
// "en", "pt_BR", "zh_TW".
std::string PreferredLocale();
// Without a shell.
void OpenInBrowser(const std::string& url);
// In a box, for a player who started the game without a terminal.
void ShowFatalMessage(const std::string& message);

}  // namespace Host
