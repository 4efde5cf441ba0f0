/*
 * Compares the version last marked as read with the running one, and drops the panel if they
 * match.
 */
#include "ui/update_list_panel.h"

#include "core/pref_keys.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"

namespace {
void MarkAsRead() { PrefsStore::SetString(PrefKeys::kVersionSeen, std::string(Application::kVersion)); }
}  // namespace

void UpdateListPanel::OnBegin() {
  // Must come before the check below: marking the version as read during the tutorial makes that
  // check remove the panel.
  if (PrefsStore::GetInt(PrefKeys::kTutorialEnded) == 0) MarkAsRead();
  if (PrefsStore::GetString(PrefKeys::kVersionSeen, "none") == Application::kVersion) Object().Destroy();
}

void UpdateListPanel::OnClickOkay() {
  // Without the tick nothing is stored, so the list returns next time.
  if (dontRepeat->IsOn()) MarkAsRead();
  DestroySelf();
}

void UpdateListPanel::DestroySelf() {
  Pop::Close(*frame, *bgBlack);
  blocker->SetActive(true);
  Object().Destroy(Pop::kSeconds);
}
