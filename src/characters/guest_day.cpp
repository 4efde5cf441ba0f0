// A guest's day, evening and night in the main camp.
#include "buildings/kinds/b_camp_fire.h"
#include "characters/guest.h"
#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "ui/ui_text_bubble.h"
#include "world/world.h"

// The day opens with a rest at home and one stroll round the fire, then repeats until a phase call
// or the exit stops it.
Routine Guest::DayRoutine() {
  co_await GoHomeRoutine();
  co_await WaitForWorldTime(kDoorPause);
  // Seven guests in ten rest for 5 to 10 world-seconds; the others look in for at most half a
  // second and then walk the trail.
  if (Random::Value() < 0.7f) {
    co_await RestRoutine(Random::Range(5.0f, 10.0f));
  } else {
    co_await RestRoutine(Random::Range(0.1f, 0.5f));
    co_await TrailRoutine();
  }
  co_await WaitForWorldTime(kDoorPause);
  co_await AroundFireRoutine();

  while (true) {
    co_await WaitForWorldTime(static_cast<float>(Random::Range(0, 4)));
    // One draw settles both choices of this round. At 0.4 the guest uses a service, strolls and
    // sits; at 0.6 it strolls and sits; at 0.8 it strolls twice. A round with a service therefore
    // always ends in sitting.
    const float mood = Random::Value();
    if (mood < 0.5f) co_await ServiceRoutine();
    co_await AroundFireRoutine();
    co_await (mood < kSitChance ? SitRoutine() : AroundFireRoutine());
  }
}

Routine Guest::EveningRoutine() {
  constexpr int kStrollsPerRemark = 20;
  co_await AroundFireRoutine();
  while (true) {
    if (Random::Value() < kSitChance) {
      co_await SitRoutine();
    } else {
      co_await AroundFireRoutine();
      // About one stroll in twenty brings a remark, and none starts while the last bubble still
      // exists, as the guest keeps track of a single one.
      if (Random::Range(0, kStrollsPerRemark) == 0 && !referencedTextBubble) ShareKnowledge();
    }
  }
}

void Guest::ShareKnowledge() {
  const TextManager& texts = TextManager::instance();
  referencedTextBubble = ResourceLoader::instance->GetTextBubble(&Object(), 0);
  referencedTextBubble->Init(texts.GetRandomCatKnowledge(Random::Range(0, texts.RandomCatKnowledgeLength())), nullptr);
  referencedTextBubble->SetTimeOut(5);
}

// The rest lasts until the next call or the exit ends it.
Routine Guest::NightRoutine() {
  if (referencedTextBubble) referencedTextBubble->ForceDestroy();
  co_await GoHomeRoutine();
  EnterLodging();
}

Routine Guest::TrailRoutine() {
  for (std::size_t i = 0; i < World::trailPath.size(); ++i) {
    co_await NextFrame();
    co_await MoveTo(World::trailPath[i]->WorldPosition(), MoveType::Walk);
  }
  IdleAnimationLastDirection();
}

Routine Guest::AroundFireRoutine() {
  return StrollRoutine(3, [] {
    // This runs again for each try and gives a spot up to 4 whole units from the fire on either
    // axis.
    const Vec2 fire = B_CampFire::uniqueInstance->Object().Position();
    return fire + Vec2{Random::Range(-4, 5), Random::Range(-4, 5)};
  });
}
