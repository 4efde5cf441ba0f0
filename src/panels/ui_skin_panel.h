// Dresses the selected worker in a special guest's look, and sells copies of those looks. Every change is saved at
// once; the panel lives until it is closed.
#pragma once

#include <vector>

#include "ui/ui_save_memory_panel.h"

class Text;
class UI_SkinElement;
class Worker;

class UI_SkinPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnClose() override;
  void OnClickItem(int index);
  void OnClickPurchase(int index);

  // Where the large look stands, and how large.
  Ref<SceneObject> preview;
  Ref<Text> workerName;
  std::vector<Ref<UI_SkinElement>> elements;

 private:
  static constexpr int kNone = -1;

  void FillCells();
  // Gives back the copy that was worn. With kNone the worker has its own look again.
  void Wear(int index);
  void UpdatePreviewSkin();
  bool MayBuy(const UI_SkinElement& cell) const;
  void Purchase(int index);

  Ref<SceneObject> previewSkin;
  Ref<Worker> refWorker;
  int currentSelected = kNone;
};
