/*
 * Shows one jewel's donation progress and pays out its claim. Progress is worked out afresh from
 * the player's data at each use, so the display and the claim go by the same number.
 */
#include "panels/ui_museum_element.h"

#include <fmt/core.h>

#include "core/player_data.h"
#include "items/item.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

namespace {
constexpr Color kNotYet{0.7f, 0.7f, 0.7f, 1};
}

void UI_MuseumElement::Init(const JewelryInfo& info) {
  m_info = info;
  txt_Explain->text = info.explain;
  txt_Reward->text = std::to_string(info.reputation);
  img_Icon->sprite = Item(info.id, 1).GetSprite();
  UpdateUI();
}

int UI_MuseumElement::Progress() const {
  return PlayerData::DonationProgress(m_info.needDonation, PlayerData::GetJewelryCycle(m_info.id));
}

void UI_MuseumElement::UpdateUI() const {
  const int progress = Progress();
  // The casts come before the division: 30 of 40 gives 0.75, where integers would give 0. A
  // surplus such as 50 of 40 is held at a full bar.
  img_Gauge->fillAmount = Clamp01(static_cast<float>(progress) / static_cast<float>(m_info.needDonation));
  txt_Progress->text = fmt::format("{}/{}", progress, m_info.needDonation);
  img_Button->color = progress < m_info.needDonation ? kNotYet : Colors::kWhite;
}

void UI_MuseumElement::OnClickFinish() {
  // An unfinished row is only greyed and can still be clicked, so the claim checks for itself.
  if (Progress() < m_info.needDonation) return;
  PlayerData::AddJewelryCycle(m_info.id);
  PlayerData::AddItem({m_info.id, 1});
  PlayerData::AddReputation(m_info.reputation);
  UIManager::instance->ShowDonationResult(m_info);
  UpdateUI();
}
