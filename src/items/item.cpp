/*
 * Turns an item stack into text and sprites and keeps its count. The save form is written and
 * parsed here, so both sides must change together. The explanations share one helper and differ in
 * which block of UI lines they read.
 */
#include "items/item.h"

#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "platform/system/log.h"
#include "platform/text/strings.h"

namespace {

// Where each wording starts in "inventory/text": the line for energy, then one for each stat.
constexpr int kFullWording = 0;
constexpr int kShortWording = 6;

std::string Effects(const Item& item, int wording) {
  const auto line = [wording](int offset) {
    return TextManager::instance().GetUIText("inventory/text", wording + offset);
  };
  const int type = item.ItemPowerType();
  std::string text;
  if (item.ItemPower() > 0) text = FormatText(line(0), item.ItemPower(), type == PowerType::Points ? "" : "%");
  if (type >= PowerType::Strength) text += "\n" + FormatText(line(1 + type - PowerType::Strength), 1);
  return text;
}

}  // namespace

std::string Item::ToSaveText() const { return fmt::format("{}:{}", itemId, itemCount); }

std::optional<Item> Item::FromSaveText(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ':');
  if (fields.size() != 2) return std::nullopt;
  // An unreadable field falls back to a value the check below refuses, so "21:x" gives count 0 and
  // no item.
  const int id = ParseInt(fields[0]).value_or(-1);
  const int count = ParseInt(fields[1]).value_or(0);
  return id >= 0 && id < kItemKindCount && count > 0 ? std::optional(Item(id, count)) : std::nullopt;
}

void Item::AddCount(int value) { itemCount = SaturatingAdd(itemCount, value); }

bool Item::Remove(int amount) {
  if (amount > itemCount) Log::Error("Wrong");
  itemCount = SaturatingSub(itemCount, amount);
  return itemCount == 0;
}

std::string Item::Name() const {
  const TextManager& texts = TextManager::instance();
  return itemId < texts.ItemNameLength() ? texts.GetItemName(itemId) : "none";
}

const Sprite* Item::GetSprite() const { return ResourceLoader::instance->LoadItemSprite(itemId); }

const Sprite* Item::GetToolSprite() const {
  return itemId == kFishingRod ? ResourceLoader::instance->LoadFishRodToolSprite() : GetSprite();
}

// A food with power 0 and a stat, such as kMightyCandy, needs no break here, because its stat line
// starts with one.
std::string Item::GetExplain() const { return Name() + (ItemPower() > 0 ? "\n" : "") + GetExplainWithoutName(); }

std::string Item::GetExplainWithoutName() const { return Effects(*this, kFullWording); }

std::string Item::GetSimpleExplain() const { return Effects(*this, kShortWording); }
