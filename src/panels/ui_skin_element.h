// One skin in the skin panel: its look, its copies and the price of another. It lives with the panel.
#pragma once

#include "platform/scene/scene_component.h"

class CharacterRenderer;
class Image;
class Text;

class UI_SkinElement final : public SceneComponent {
 public:
  void OnCreate() override;
  void SetSkin(int id, bool inPineCones, int copyPrice, int copyReputation);
  void UpdateSkinCount();
  void SetHighlight(bool highlighted);
  void Lock();

  Ref<Image> img;
  Ref<Text> txt_Name;
  Ref<Image> img_Cone;
  Ref<Text> txt_price;
  // The copies that nobody wears, and all copies.
  Ref<Text> txt_use;
  Ref<Text> txt_have;
  Ref<Text> txt_reputation;
  // Holds the counts, the reputation and the buy button; a locked skin shows `padlock` instead.
  Ref<SceneObject> offer;
  Ref<SceneObject> padlock;
  // Where the look stands, and how large.
  Ref<SceneObject> stage;
  int price = 0;
  int reputation = 0;
  bool isPineCone = false;
  int lookID = 0;
  bool isLock = false;
  Ref<CharacterRenderer> skin;
};
