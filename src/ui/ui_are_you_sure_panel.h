// The yes/no question. Closed by the back key it runs neither callback.
#pragma once

#include <string>

#include "ui/ui_save_memory_panel.h"

class Text;
struct AudioClip;

class UI_AreYouSurePanel final : public UI_SaveMemoryPanel {
 public:
  static constexpr int kFontSize = 30;

  // Either callback may be null.
  void Init(ActionCallback yes, ActionCallback no, std::string question, int fontSize = kFontSize);
  void SetPrice(int price);
  void OnClickYes();
  void OnClickNo();
  void OnClose() override;

  // For an asker who must undo something when the question is closed without an answer.
  ActionCallback dismissCallback;

  Ref<Text> text;
  Ref<SceneObject> priceObject;
  Ref<Text> priceText;

 private:
  void Answer(ActionCallback callback, const AudioClip* sound);

  ActionCallback yesCallback;
  ActionCallback noCallback;
};
