// A button that shows the chosen option and opens a list of all of them. The list's rows call Choose.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

class Dropdown final : public Button {
 public:
  Dropdown() : Button([this] { list->SetActive(true); }) {}

  int Value() const { return value_; }

  // Does not call onChanged; only the player's choice does.
  void SetValue(int index) {
    value_ = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->text = options[value_];
  }

  void Choose(int index) {
    Close();
    if (index == value_) return;
    SetValue(index);
    if (onChanged) onChanged(value_);
  }

  void Close() { list->SetActive(false); }

  std::vector<std::string> options;
  std::function<void(int)> onChanged;
  Ref<Text> caption;
  Ref<SceneObject> list;

 private:
  int value_ = 0;
};
