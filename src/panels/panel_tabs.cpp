/*
 * Keeps one tab chosen and redraws the headers on a change, picking one of two sprites by whether
 * the header's index is the chosen one.
 */
#include "panels/panel_tabs.h"

#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "platform/widgets/image.h"
#include "quests/tutorial_manager.h"

bool PanelTabs::Select(int tabIndex) {
  if (tabIndex == currentSelectedTab) return false;
  // The first choice, from kNone, makes no tap sound.
  if (currentSelectedTab != kNone && !silent) PlayUISound(&SoundManager::sfx_UI_Tap);
  currentSelectedTab = tabIndex;
  for (const auto& [index, header] : headers) header->sprite = ResourceLoader::instance->uiTab[index == tabIndex];
  return true;
}

bool PanelTabs::SelectUnlessInTutorial(int tabIndex) {
  return (tabIndex == 0 || TutorialManager::isTutorialEnd()) && Select(tabIndex);
}
