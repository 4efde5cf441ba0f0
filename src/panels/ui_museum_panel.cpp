/*
 * Makes one row for each jewel as the panel opens, and closes the panel when the donation dialog
 * is asked for, so the point total shown here needs no refresh.
 */
#include "panels/ui_museum_panel.h"

#include "core/player_data.h"
#include "panels/ui_museum_element.h"
#include "platform/scene/object_template.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

void UI_MuseumPanel::OnBegin() {
  for (const JewelryInfo& info : JewelryManager::instance->GetJewelryInfo()) {
    elementTemplate->Instantiate(content).Get<UI_MuseumElement>()->Init(info);
  }
  txt_donationPoint->text = std::to_string(PlayerData::Donation());
}

void UI_MuseumPanel::OnClickDonation() {
  UIManager::instance->ShowDonation();
  DestroyWithoutSound();
}
