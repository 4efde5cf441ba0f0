// What research asks for beyond its recipe, read from Data/ResearchData. One for each camp scene.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/json.h"

class ResearchData final : public SceneComponent {
 public:
  static inline Ref<ResearchData> instance;

  void OnCreate() override { instance = this; }
  void Init();

  // To start from that level, and to finish that level at once. Both are 0 for a finished line.
  int GetNeedReputation(int research, int level) const;
  int GetNeedGoldCone(int level) const;

 private:
  JsonNode m_node;
};
