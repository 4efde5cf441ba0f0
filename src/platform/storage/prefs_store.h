// The persistent preferences: 32-bit integers and texts by key. Reads come from memory. Whatever a frame wrote is
// committed as one transaction at the end of that frame, so a kill never leaves half of an action in the save.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

namespace PrefsStore {

// A key that is missing, or holds the other type, reads as the default.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();
// Marks a write that matters. The frame's commit covers it anyway; while saving fails, it asks for a retry at once.
void Flush();
const PrefMap& All();

// What the player should be told about the save.
enum class Recovery { None, FromCopy, StartedOver };
Recovery LastRecovery();
// True from a commit that failed until one succeeds. Nothing is dropped meanwhile.
bool IsSaveFailing();

// For the engine. Open throws SaveError when the game must not start.
void Open(const std::string& folder);
void Commit();
void Close();
std::uint64_t CommitCount();

}  // namespace PrefsStore
