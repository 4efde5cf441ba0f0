// The fixed properties of each item kind. Constant for the life of the process.
#pragma once

enum class ItemType { Material, Tool, FoodMat, Food, Seed, Equip, Jewelry };

// What a food's power means. Points restores that much energy; every other restores that percentage of the eater's
// maximum, and from Strength on it also raises a stat by one.
namespace PowerType {
enum : int { Points, Percent, Strength, Dexterity, Health, Charm, Luck };
}

struct ItemProperties {
  ItemType type = ItemType::Material;
  int power = 0;
  int powerType = PowerType::Points;
};

class ItemDatabase {
 public:
  // An id that names no kind is a material without power.
  static ItemProperties Derivate(int itemId);
  static int GetItemPower(int itemId) { return Derivate(itemId).power; }
  static ItemType GetItemType(int itemId) { return Derivate(itemId).type; }
};
