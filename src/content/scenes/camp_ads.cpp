// The ad system. The one made with the first camp stays for good, and those of later camps remove themselves.
#include "ads/ad_network_mediator.h"
#include "content/scenes/camp_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/system/assets.h"

void AddAds(const CampScene&) {
  SceneObject::Create("AdSystem").Add<AdNetworkMediator>().Live = Assets::Config()["ads"]["live"].Bool();
}
