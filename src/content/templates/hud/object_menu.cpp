// The ring of buttons around the selected world object.
#include "content/templates/hud/hud_parts.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"

void hud::AddObjectMenu(SceneObject& canvas, UIManager& ui) {
  SceneObject& root = canvas.AddChild("ObjectMenu");
  ui.groups.objectMenu = &root.Add<CanvasGroup>();
  UI_ObjectInterface& ring = root.Add<UI_ObjectInterface>();
  ui.objectInterface = &ring;

  SceneObject& frame = root.AddChild("Ring");
  frame.Add<CanvasGroup>();
  // At scale zero the ring is built but not seen until something scales ring.frame up.
  frame.SetScale(0);
  ring.frame = &frame;
  for (int i = 0; i < UI_ObjectInterface::buttonCountMax; ++i) {
    // The index is bound into the handler, so button i reports i to OnClickButton, and its root
    // and icon go to slot i of the two arrays.
    const kit::ButtonParts parts = kit::RoundButton(frame, HANDLER(ring, OnClickButton, i), "", {}, 92);
    ring.buttons[i] = &parts.root;
    ring.images[i] = parts.icon;
  }

  ring.levelPlate = &frame.AddChild("Level");
  // Halved to 92 by 40, as wide as a button; the label is a sibling and keeps its full size.
  kit::Picture(*ring.levelPlate, "UI/ButtonTeal", {}, {184, 80}).Object().SetScale(0.5f);
  ring.txt_Level = &kit::Label(*ring.levelPlate, "", {0, 2}, {82, 32}, 22);
  ring.txt_Level->wrap = false;
  ring.levelPlate->SetActive(false);
}
