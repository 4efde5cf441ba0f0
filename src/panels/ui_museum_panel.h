// The museum's jewels and the donation points that earn them. It is filled once, and lives while it is open.
#pragma once

#include "ui/ui_save_memory_panel.h"

class ObjectTemplate;
class Text;

class UI_MuseumPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnClickDonation();

  const ObjectTemplate* elementTemplate = nullptr;
  Ref<SceneObject> content;
  Ref<Text> txt_donationPoint;
};
