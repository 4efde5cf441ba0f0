// The pop-up that cheers a worker's new level. It stays in the heads-up display, folded away between showings. The
// template "UI/WorkerLevelUp" is one, ready to be made under a canvas.
#pragma once

#include "ui/celebration_overlay.h"

class Text;
class Worker;

class UI_WorkerLevelUp final : public CelebrationOverlay {
 public:
  void Show(const Worker* worker);

  Ref<Image> workerHead;
  Ref<Text> txt_Title;
  Ref<Text> txt_Level;
};
