// Takes the price of a building's next level, in cones or in one material. It lives until it is paid or closed.
#pragma once

#include <optional>

#include "core/cone_type.h"
#include "items/item.h"
#include "ui/ui_save_memory_panel.h"

class BuildingObject;
class Image;
class Text;

class UI_LevelUpPanel final : public UI_SaveMemoryPanel {
 public:
  // `endEvent` runs once, after the payment.
  void Init(BuildingObject* levelUpTarget, std::optional<Item> material, int priceCost, ActionCallback endEvent,
            bool isPineCone);
  void Init(BuildingObject* levelUpTarget, std::optional<Item> material, int priceCost, ActionCallback endEvent,
            int type);

  void OnClickPurchase();
  void OnClickUseMaterial();

  Ref<Image> img_Building;
  Ref<Text> txt_Name;
  Ref<Text> txt_Explain;
  Ref<Image> img_Cone;
  Ref<Text> txt_Price;
  Ref<Image> img_Material;
  Ref<Text> txt_Material;
  Ref<SceneObject> materialButton;

 private:
  void Succeed();

  std::optional<Item> refItem;
  int refCost = 0;
  ActionCallback levelUpSuccess;
  int coneType = ConeType::kPine;
};
