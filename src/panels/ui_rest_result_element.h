// One reward of a result panel: a picture and an amount. It lives with its panel.
#pragma once

#include "platform/scene/scene_component.h"

class Image;
class Item;
class Text;
struct Sprite;

class UI_RestResultElement final : public SceneComponent {
 public:
  void Init(const Item& item) const;
  void Init(int energy) const;
  // Pine cones or gold cones.
  void Init(int amount, bool isPinecone) const;

  Ref<Image> icon;
  Ref<Text> text;

 private:
  void Show(const Sprite* picture, int amount) const;
};
