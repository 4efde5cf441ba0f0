/*
 * Keeps one item in the save under a key until it is granted; an empty text means nothing is
 * waiting.
 */
#include "items/pending_output.h"

#include <optional>
#include <string>

#include "core/player_data.h"
#include "items/item.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"

void PendingOutput::Store(std::string_view key, const Item& item) {
  PrefsStore::SetString(key, item.Count() > 0 ? item.ToSaveText() : "");
}

void PendingOutput::Grant(std::string_view key) {
  const std::string pending = PrefsStore::GetString(key);
  if (pending.empty()) return;
  if (const std::optional<Item> output = Item::FromSaveText(pending)) {
    PlayerData::AddItem(*output);
  } else {
    Log::Warning("The save's \"{}\" is no item and count; dropping it", key);
  }
  // Cleared in both cases, so a second Grant adds nothing and a bad text is not reported again.
  PrefsStore::SetString(key, "");
}
