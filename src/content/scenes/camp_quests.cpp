// A camp's recipes, balance tables and quests, and the main camp's tutorial.
#include "content/scenes/camp_parts.h"
#include "content/templates/tutorial/tutorial.h"
#include "items/donation_manager.h"
#include "items/jewelry_manager.h"
#include "items/recipe_manager.h"
#include "items/research_data.h"
#include "platform/scene/scene_object.h"
#include "quests/quest_manager.h"

// BuildCamp runs this between AddWorld and AddWorkers, so the workers, buildings and guests can
// already look these four up on the managers object.
void AddItems(const CampScene& scene) {
  scene.managers.Add<RecipeManager>();
  scene.managers.Add<ResearchData>();
  scene.managers.Add<JewelryManager>();
  scene.managers.Add<DonationManager>();
}

// The other three camps still get a QuestManager, but nothing from AddTutorial.
void AddQuests(const CampScene& scene) {
  scene.managers.Add<QuestManager>();
  if (scene.type == World::WorldType::Main) AddTutorial(scene.overlay);
}
