/*
 * Keeps the debt as a single stored number: Owe writes 1, Settle deletes the key, and a value
 * other than 0 reads as owed.
 */
#include "ui/owed_rename.h"

#include "core/pref_keys.h"
#include "platform/storage/prefs_store.h"

namespace OwedRename {

bool IsOwed() { return PrefsStore::GetInt(PrefKeys::kRenameOwed) != 0; }

void Owe() { PrefsStore::SetInt(PrefKeys::kRenameOwed, 1); }

void Settle() { PrefsStore::DeleteKey(PrefKeys::kRenameOwed); }

}  // namespace OwedRename
