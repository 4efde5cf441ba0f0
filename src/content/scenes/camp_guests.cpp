// The guests' manager, and the template that each guest is made from.
#include "characters/guest.h"
#include "characters/guest_manager.h"
#include "content/scenes/camp_parts.h"
#include "platform/scene/object_template.h"

namespace {
const TemplateRegistration kGuest("Character/Guest", [](SceneObject& root) { root.Add<Guest>(); });
}

void AddGuests(const CampScene& scene) { scene.managers.Add<GuestManager>(); }
