// One recipe cell of the kitchen or the workshop. It lives with its panel and is refilled at every change of tab.
#pragma once

#include <string>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_component.h"

class Image;
class Text;
struct CraftRecipe;

class UI_CraftingElement final : public SceneComponent, public ClickHandler {
 public:
  using OnClickElementCallback = std::function<void(int index)>;

  void Init(int index, OnClickElementCallback callback);
  void SetRecipe(const CraftRecipe& recipe) const;
  static std::string TimeText(const CraftRecipe& recipe);
  void OnPointerDown(const PointerEvent&) override;

  Ref<Image> img_Output;
  Ref<Text> txt_Name, txt_RequireTime, txt_CostEnergy;

 private:
  OnClickElementCallback onClickCallback;
  int myIndex = 0;
};
