// The museum's jewels, read from Data/Jewelry. One for each camp scene.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_component.h"
#include "platform/system/json.h"

struct JewelryInfo {
  JewelryInfo() = default;
  JewelryInfo(int itemId, int donationPerCycle, int reputationPerCycle);

  std::string explain;
  int id = 0;
  int needDonation = 0;
  int reputation = 0;
};

class JewelryManager final : public SceneComponent {
 public:
  static inline Ref<JewelryManager> instance;

  void OnCreate() override { instance = this; }
  void Init();

  // In the order they are shown.
  std::vector<JewelryInfo> GetJewelryInfo() const;
  int GetJewelryCount() const { return m_node.Count(); }

 private:
  JsonNode m_node;
};
