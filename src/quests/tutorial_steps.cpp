/*
 * Holds the tutorial's script as one constant table, in which a row's position is its step number.
 * A row's `onTap` makes the same call on the interface or the world that a real tap would lead to,
 * so the tutorial needs no game logic of its own. Callers reach the rows through TutorialRow.
 */
#include "quests/tutorial_steps.h"

#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

namespace {

constexpr int kWorkshopButton = 1;

// `onTap` is a plain function pointer, so a lambda in the table can capture nothing and has to
// name its point inside its body.
void Harvest(Vec2 point) { World::instance->OnClickWorldPosition_CollectMode(ToVec3(point)); }
void WalkTo(Vec2 point) { World::instance->OnClickWorldPosition_NormalMode(ToVec3(point)); }
void PressCollect() { UIManager::instance->OnClickCollect(); }
void PressQuests() { UIManager::instance->ShowQuest(); }
void PressCentre() { UIManager::instance->OnClickHome(); }
void PressWorkshop() { UIManager::instance->objectInterface->OnClickButton(kWorkshopButton); }
void PressChief() { UIManager::instance->OnClickWorker(0); }
void PressBuild() { UIManager::instance->OnClickBuild(); }

// The places on the canvas are those of things on the map, seen from where the camera starts.
constexpr TutorialStepRow kSteps[] = {
    {.control = &HudGroups::collect, .onTap = PressCollect},
    {.at = Vec2(200, -60),
     .onTap =
         [] {
           // The place on the canvas and the point on the map are two views of one spot and must
           // change together. WalkBack uses the same pair, (200, -60) and (34, 39).
           Harvest({34, 39});
         }},
    {.at = Vec2(280, -220),
     .onTap =
         [] {
           // About 40 canvas units make a cell. From (34, 39) to here is 2 cells right and 4 down,
           // and from (200, -60) to (280, -220) is 80 right and 160 down.
           Harvest({36, 35});
         },
     .stored = true},
    {.at = Vec2(-200, -220),
     .onTap =
         [] {
           Harvest({24, 35});
         },
     .stored = true},
    {.stored = true},
    {.at = Vec2(260, 30), .onTap = [] { Harvest(kTutorialTree); }, .stored = true},
    {.control = &HudGroups::collect, .onTap = PressCollect},
    {.at = Vec2(-260, -100),
     .onTap =
         [] {
           WalkTo({22, 38});
         },
     .stored = true},
    {.at = Vec2(200, -60),
     .onTap =
         [] {
           WalkTo({34, 39});
         }},
    {.control = &HudGroups::quest, .onTap = PressQuests, .gift = Item(kLog, 5), .opensPanel = true, .stored = true},
    {.at = Vec2(0, 70), .onTap = PressCentre},
    {.at = Vec2(-120, 0), .onTap = PressWorkshop, .opensPanel = true, .continues = true},
    {.gift = Item(kGrass, 5), .continues = true},
    {.control = &HudGroups::chief, .onTap = PressChief, .opensPanel = true, .stored = true},
    {.gift = Item(kBerry, 1), .continues = true},
    {.control = &HudGroups::quest, .onTap = PressQuests, .gift = Item(kCloth, 4), .opensPanel = true, .stored = true},
    {.control = &HudGroups::build, .onTap = PressBuild, .opensPanel = true, .stored = true},
    {.continues = true},
    {},
};
// A missing or extra row stops the build, with 19 rows wanted for steps 0 to 18. Two rows in the
// wrong order would still pass.
static_assert(std::size(kSteps) == TutorialStep::Farewell + 1);

}  // namespace

// A step above 18 gets the empty last row and a negative one gets the first, so a caller needs no
// range check.
const TutorialStepRow& TutorialRow(int step) { return kSteps[Clamp<int>(step, 0, TutorialStep::Farewell)]; }
