// The tab headers of a panel, and which of them is chosen. They are part of their panel.
#pragma once

#include <map>

#include "platform/scene/ref.h"

class Image;

class PanelTabs {
 public:
  static constexpr int kNone = -1;

  // Shows that tab as the chosen one. False, and nothing happens, when it is chosen already.
  bool Select(int tabIndex);
  // The same, but while the tutorial runs only tab 0 can be chosen.
  bool SelectUnlessInTutorial(int tabIndex);
  int Current() const { return currentSelectedTab; }

  // By tab index. A template leaves out the tabs that it does not offer.
  std::map<int, Ref<Image>> headers;
  bool silent = false;

 private:
  int currentSelectedTab = kNone;
};
