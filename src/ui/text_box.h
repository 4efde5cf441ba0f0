// Makes its object just large enough for a label, and slides it sideways to keep it on the screen: the body of a speech
// bubble, a tooltip or a notice. It lives as long as that object.
#pragma once

#include "platform/widgets/layout.h"

class Text;

class TextBox final : public LayoutComponent {
 public:
  // The label's width is the longest a line may be; its height is 0.
  TextBox(Ref<Text> label, Vec2 padding) : label_(label), padding_(padding) {}

  void Arrange() override;

 private:
  Ref<Text> label_;
  Vec2 padding_;
};
