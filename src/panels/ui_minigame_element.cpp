/*
 * Carries one ball from set-up through flight and sticking to its fall. Init leaves it without
 * collisions, AddForce turns them on and launches it, and the first contact with a block or wall
 * freezes it and reports it to the panel. Popping undoes the freeze and lets it drop.
 */
#include "panels/ui_minigame_element.h"

#include "core/resource_loader.h"
#include "panels/ui_minigame.h"
#include "platform/physics/rigid_body.h"
#include "platform/routines/waits.h"
#include "platform/system/random.h"
#include "platform/widgets/image.h"

void UI_MinigameElement::Init(UI_Minigame& panel, int kind, int lookID) {
  master = &panel;
  index = kind;
  img_Ball->color = kindColors.at(kind);
  img_Portrait->sprite = ResourceLoader::instance->LoadWorkerPortrait(lookID);
  rb->SetColliding(false);
}

void UI_MinigameElement::AddForce(Vec2 dir) {
  rb->SetColliding(true);
  rb->AddForce(dir);
}

void UI_MinigameElement::OnContact(SceneObject& other) {
  // The tag test comes first, so touching anything else leaves isSticked false; the exchange then
  // lets only the first block or wall through.
  if ((other.tag != kBlockTag && other.tag != kWallTag) || std::exchange(isSticked, true)) return;
  rb->SetFrozen(true);
  master->StickElement(*this);
}

void UI_MinigameElement::Stick(UI_MinigameElement& other) {
  if (other.index == index) stickedSameIndexBlocks.emplace_back(&other);
  other.m_parent.emplace_back(this);
  m_child.emplace_back(&other);
}

Routine UI_MinigameElement::PopRoutine() {
  constexpr float kSecondsToFallOutOfSight = 2;
  img_Face->sprite = faces[1];
  co_await Seconds(0.4);
  rb->SetColliding(false);
  rb->SetFrozen(false);
  rb->AddForce(Vec2{Random::Range(-5.0f, 5.0f), Random::Range(0.0f, 5.0f)} * 10.0f);
  rb->SetGravityScale(1);
  Object().Destroy(kSecondsToFallOutOfSight);
}
