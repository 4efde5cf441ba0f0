// What the museum gives for a donated item, read from Data/Donation. One for each camp scene.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/json.h"

struct DonationInfo {
  int reputation = 0;
  int goldCone = 0;
  int pineCone = 0;
  int donation = 0;

  bool operator==(const DonationInfo&) const = default;
};

class DonationManager final : public SceneComponent {
 public:
  static inline Ref<DonationManager> instance;

  void OnCreate() override { instance = this; }
  void Init();

  // For one item of that kind.
  DonationInfo GetItemDonationInfo(int id) const;

 private:
  JsonNode m_node;
};
