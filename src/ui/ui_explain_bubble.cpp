/*
 * Moves the tooltip to a point and pops it in; hiding one that is already hidden does nothing.
 */
#include "ui/ui_explain_bubble.h"

#include "platform/widgets/text.h"
#include "ui/pop.h"

void UI_ExplainBubble::Show(Vec2 pos, std::string msg) {
  isShowing = true;
  Object().SetPosition(pos);
  txt_Explain->text = std::move(msg);
  Pop::In(Object());
}

void UI_ExplainBubble::Hide() {
  if (!isShowing) return;
  isShowing = false;
  Pop::Out(Object());
}
