#include "items/pending_output.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/player_data.h"
#include "items/item.h"
#include "items/item_ids.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/text/strings.h"

namespace {
std::optional<Item> Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ':');
  if (fields.size() != 2) return std::nullopt;
  const int id = ParseInt(fields[0]).value_or(-1);
  const int count = ParseInt(fields[1]).value_or(0);
  return id >= 0 && id < kItemKindCount && count > 0 ? std::optional(Item(id, count)) : std::nullopt;
}
}  // namespace

void PendingOutput::Store(std::string_view key, const Item& item) {
  PrefsStore::SetString(key, item.Count() > 0 ? fmt::format("{}:{}", item.ID(), item.Count()) : "");
}

void PendingOutput::Grant(std::string_view key) {
  const std::string pending = PrefsStore::GetString(key);
  if (pending.empty()) return;
  if (const std::optional<Item> output = Parse(pending)) {
    PlayerData::AddItem(*output);
  } else {
    Log::Warning("The save's \"{}\" is no item and count; dropping it", key);
  }
  PrefsStore::SetString(key, "");
}
