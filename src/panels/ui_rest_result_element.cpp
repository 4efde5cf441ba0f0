/*
 * Fills a reward cell: each Init overload picks a picture and leaves the writing to Show.
 */
#include "panels/ui_rest_result_element.h"

#include "core/resource_loader.h"
#include "items/item.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UI_RestResultElement::Init(const Item& item) const { Show(item.GetSprite(), item.Count()); }

void UI_RestResultElement::Init(int energy) const { Show(ResourceLoader::instance->LoadEnergySprite(), energy); }

// The second argument selects this overload: Init(5) shows five energy, while Init(5, true) shows
// five pine cones.
void UI_RestResultElement::Init(int amount, bool isPinecone) const {
  const ResourceLoader& loader = *ResourceLoader::instance;
  Show(isPinecone ? loader.LoadPineConeSprite() : loader.LoadGoldConeSprite(), amount);
}

void UI_RestResultElement::Show(const Sprite* picture, int amount) const {
  icon->sprite = picture;
  text->text = std::to_string(amount);
}
