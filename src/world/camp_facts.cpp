/*
 * Keeps one row of fixed facts for each camp and builds the names of its texts and keys from that
 * row.
 */
#include "world/camp_facts.h"

#include <fmt/core.h>

namespace {
constexpr CampFacts kCamps[] = {
    {.name = "Main", .keyPrefix = "wo", .codeOffset = 0, .entry = {63, 36}, .regrowMin = {4, 4}, .regrowMax = {50, 59}},
    {.name = "Cave", .keyPrefix = "wo_cv", .codeOffset = 100, .entry = {33, 55}},
    {.name = "Playground", .keyPrefix = "wo_pg", .codeOffset = 200, .entry = {31, 2}},
    {.name = "SnowMountain", .keyPrefix = "wo_sm", .codeOffset = 300, .entry = {36, 1}},
};
}  // namespace

// The type is the row number, so the rows must stand in the order of the enum's values.
const CampFacts& CampFacts::Of(World::WorldType type) { return kCamps[static_cast<int>(type)]; }

std::string CampFacts::GridText() const { return fmt::format("wld_{}", name); }

std::string CampFacts::SceneryText() const { return fmt::format("scenery_{}", name); }

// Offset 0 marks the main camp, which has plain "obj". The cave gets "obj_wo_cv".
std::string CampFacts::NatureText() const { return codeOffset == 0 ? "obj" : fmt::format("obj_{}", keyPrefix); }

// Cell 3,7 in the cave gives "wo_cv3,7".
std::string CampFacts::NatureKey(Vec2Int cell) const { return fmt::format("{}{},{}", keyPrefix, cell.x, cell.y); }

std::string CampFacts::FirstRunKey() const { return fmt::format("{}_first", keyPrefix); }
