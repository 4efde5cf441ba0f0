/*
 * Describes the ground of a camp as plain data: a base colour, coloured layers over it, sprites
 * scattered by area, and props tied to marks. GroundOf takes the camp's number as an index into a
 * table of four builders and calls the one it finds, which puts together a new GroundLook on each
 * call. The builders share small helpers for scatter that camps have in common, such as patches
 * and path marks, and pass in their own colours. Nothing is drawn here and no state is kept, so
 * the calls may come in any order.
 */
#include "content/scenes/camp_grounds.h"

namespace {
using enum Area;
using enum GroundLook::Height;
using enum Motion;
using Scatter = GroundLook::Scatter;
using Pictures = std::vector<std::string_view>;
using Tints = std::vector<Color>;

// The alpha is 1 unless given. The patches pass a lower one, so that the base colour shows through
// them.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }

// White as a tint leaves the colours of a sprite unchanged.
constexpr Color kAsDrawn = Colors::kWhite;
// A tree in the thicket is darker and cooler than one that can be felled.
constexpr Color kShaded = Hex(0xcfdfe0);
// Lower than kShaded in each channel, by 29 in red, 22 in green and 14 in blue, so it is both
// darker and bluer.
constexpr Color kDeepShaded = Hex(0xb2c9d2);

// The values go by position here and in the builders: area, sprites, chance, tints, height and
// motion come first, and the eighth and ninth are spacing and margin. A field inserted in the
// middle of Scatter would shift them all without an error wherever the types still fit.
Scatter Patches(Tints tints) {
  return {Anywhere, {"Ground/Patch/round", "Ground/Patch/long"}, 0.05f, std::move(tints), Soil, Still, 1.9f, 4.5f};
}

// The list ends with the tints, so height, motion, spacing and margin keep the defaults of
// Scatter.
Scatter Tufts(Tints tints) {
  return {Open, {"Ground/Detail/tuft0", "Ground/Detail/tuft1", "Ground/Detail/tuft2"}, 0.2f, std::move(tints)};
}

// The fields are named because some between tints and spacing are left at their defaults. The
// chance is left to the camp: 0.08 in the main camp and 0.12 in the playground.
Scatter Blooms(float chance, Tints tints) {
  return {.area = Open,
          .sprites = {"Ground/Detail/bloom0", "Ground/Detail/bloom1", "Ground/Detail/bloom2"},
          .chance = chance,
          .tints = std::move(tints),
          .spacing = 2,
          .margin = 1};
}

// The first grit picture is listed twice on purpose of weight: grit fills three of the four places
// and paws one. Drop the repeat and paws would fill one of three.
Scatter PathMarks(Color tint) {
  return {
      Path, {"Ground/Detail/grit0", "Ground/Detail/grit1", "Ground/Detail/grit0", "Ground/Detail/paws"}, 0.22f, {tint}};
}

// Glint as a motion is what sets these apart from other marks on the water. The camps that call
// this are the main one and the cave.
Scatter Glints(Color tint) {
  return {.area = Water,
          .sprites = {"Ground/Detail/glint0", "Ground/Detail/glint1"},
          .chance = 0.4f,
          .tints = {tint},
          .motion = Glint,
          .spacing = 1.5f,
          .margin = 1};
}

// The chance is fixed, and a camp sets how dense its trees are by spacing: 2.3 in the main camp,
// 2.9 in the playground. There is no parameter for a margin, so the snow camp writes out its firs
// itself.
Scatter Trees(Area area, Pictures sprites, Tints tints, float spacing) {
  return {area, std::move(sprites), 0.9f, std::move(tints), Standing, Still, 1, spacing};
}

// The path has two layers, a darker one with an edge picture and a lighter one without, and their
// last numbers differ so that they do not coincide. Deep water likewise comes after water and has
// no edge picture. The mark B has two props, a flat deck and a rail that is not flat. They share
// one offset, and both must be changed together or the bridge comes apart.
GroundLook MainGround() {
  return {
      .base = Hex(0x9ac968),
      .layers = {{Path, {Hex(0xe0bd83), "Ground/PathEdge", 3, 0.22f}},
                 {Path, {Hex(0xe6c690), {}, 7, 0.72f}},
                 {Wall, {Hex(0x4f9a55), "Ground/ThicketEdge"}},
                 {Water, {Hex(0x66c6d8), "Ground/Bank", 6, 0.1f}},
                 {DeepWater, {Hex(0x52b5d1), {}, 10, -0.25f}}},
      .scatter =
          {Patches({Hex(0x7fb85a, 0.42f), Hex(0xb4d873, 0.55f), Hex(0x8cc05f, 0.6f)}),
           Tufts({Hex(0x72ad51), Hex(0x72ad51), Hex(0xc3e27a)}),
           Blooms(0.08f, {kAsDrawn, kAsDrawn, Hex(0xffd553), Hex(0xffb9b4)}),
           {.area = Open, .sprites = {"Ground/Detail/clover"}, .chance = 0.03f, .tints = {Hex(0x7cb858)}, .margin = 1},
           {.area = Open, .sprites = {"Ground/Detail/toadstools"}, .chance = 0.012f, .spacing = 6, .margin = 1},
           PathMarks(Hex(0xc79f66)),
           Glints(Hex(0xe4faf6)),
           {Water, {"Ground/Detail/lily0", "Ground/Detail/lily1"}, 0.14f, {kAsDrawn}, Flat, Bob, 1, 3, 1},
           {Shallows, {"Ground/Reeds"}, 0.16f, {kAsDrawn}, Standing, Still, 1, 4},
           Trees(Backwoods, {"NatureObject/Tree"}, {kShaded, kDeepShaded}, 2.3f),
           {Backwoods, {"Building/Tree_Orange"}, 0.06f, {kAsDrawn}, Standing, Still, 1.1f, 7, 1},
           {Wall, {"Ground/Shrub/round", "Ground/Shrub/wide"}, 0.75f, {kAsDrawn, kShaded}, Standing, Still, 1, 1.5f},
           {Open, {"Effect/Glow"}, 0.045f, {Hex(0xe4ff7a)}, Shining, Firefly, 0.22f, 3}},
      .props = {{'L', "Ground/Lamp"},
                {'S', "Ground/Signpost"},
                {'G', "Ground/Welcome"},
                {.mark = 'B', .sprite = "Ground/Bridge/deck", .flat = true, .offset = {3.5f, -0.5f}},
                {.mark = 'B', .sprite = "Ground/Bridge/rail", .offset = {3.5f, -0.5f}}},
  };
}

// The walls come after the water in the list of layers, and their tops after the walls. The rock
// faces have a chance of 1 and a spacing of just 0.7, so they form a close row at the foot of the
// wall instead of scattered pieces. The props carry lights here: the lamp flickers and keeps the
// default colour, while crystals and cave mouth set a colour and no flicker.
GroundLook CaveGround() {
  // Shared by the glowcaps and the sparkles, so that both shine in the same two colours.
  const Tints crystalLight{Hex(0x7fe0ff), Hex(0xd5a6ff)};
  return {
      .base = Hex(0xa096ab),
      .layers = {{Path, {Hex(0xc9b196), "Ground/CavePathEdge", 3, 0.22f}},
                 {Water, {Hex(0x3fb4c8), "Ground/CaveBank", 4, 0.1f}},
                 {DeepWater, {Hex(0x2f9ab8), {}, 6, -0.5f}},
                 {Wall, {Hex(0x544a6e), "Ground/CliffFoot", 2}},
                 {WallTop, {Hex(0x655b85), "Ground/CliffTop", 2}}},
      .scatter =
          {Patches({Hex(0x8a809b, 0.5f), Hex(0xb5aab8, 0.5f), Hex(0x6f9494, 0.35f)}),
           {Open, {"Ground/Detail/crack0", "Ground/Detail/crack1"}, 0.06f, {Hex(0x7d7390)}, Flat, Still, 1, 2, 1},
           {Open, {"Ground/Detail/grit0", "Ground/Detail/grit1"}, 0.14f, {Hex(0x857b98), Hex(0xc0b8ca)}},
           {Open, {"Ground/Detail/slab"}, 0.04f, {Hex(0xb8afc2)}, Flat, Still, 1, 3, 1},
           {Open, {"Ground/Detail/glowcaps"}, 0.02f, crystalLight, Flat, Still, 1, 4, 1},
           PathMarks(Hex(0xab937c)),
           Glints(Hex(0xd2f4f0)),
           {WallFoot, {"Ground/Detail/face0", "Ground/Detail/face1"}, 1, {kAsDrawn}, Flat, Still, 1, 0.7f},
           {WallTop, {"Ground/Detail/slab", "Ground/Detail/crack0"}, 0.25f, {Hex(0x776d97)}, Flat, Still, 1.4f, 2, 1},
           {WallFoot, {"Ground/CaveSpires"}, 0.3f, {kAsDrawn}, Standing, Still, 1, 3},
           {WallTop, {"Ground/CaveSpires"}, 0.14f, {kAsDrawn}, Standing, Still, 0.9f, 2.6f, 1},
           {WallTop, {"Ground/CaveCrystals"}, 0.05f, {kShaded}, Standing, Still, 0.7f, 5, 1},
           {Water, {"Effect/Glow"}, 0.5f, {Hex(0x3fd0e0, 0.2f)}, Shining, Glow, 3, 2.4f, 1},
           {Anywhere, {"Effect/Sparkle"}, 0.025f, crystalLight, Shining, Firefly, 0.35f, 3}},
      .props = {{.mark = 'L', .sprite = "Ground/Lamp", .light = {.radius = 5.5f, .flicker = 0.3f}},
                {.mark = 'C', .sprite = "Ground/CaveCrystals", .light = {.radius = 4, .color = Hex(0x8fb8ff)}},
                {.mark = 'G', .sprite = "Ground/CaveMouth", .light = {.radius = 5, .color = Hex(0xfff2c4)}}},
  };
}

// This camp has no water layers, and so no glints or lilies in its scatter. The chalk drawings are
// flat, while balloons, pinwheel and gate are not. The gate and the hopscotch are moved half a
// unit to the left of their marks.
GroundLook PlaygroundGround() {
  // One of the four tints leaves the blooms as drawn, and the others colour them yellow, pink and
  // blue.
  const Tints sweets{kAsDrawn, Hex(0xffd553), Hex(0xffb0c4), Hex(0xb9e4ff)};
  return {
      .base = Hex(0xaedb6e),
      .layers = {{Path, {Hex(0xf8e6bd), "Ground/PlaygroundKerb", 8, 0.1f}},
                 {Wall, {Hex(0x6fbd5c), "Ground/PlaygroundHedgeEdge"}}},
      .scatter = {Patches({Hex(0x97cf62, 0.55f), Hex(0xcdea84, 0.6f)}),
                  Tufts({Hex(0x85c158), Hex(0xdaf096)}),
                  Blooms(0.12f, sweets),
                  {Path, {"Ground/Detail/pavers"}, 0.2f, {Hex(0xefd3a0), Hex(0xf7d0b8)}, Flat, Still, 1, 1.6f},
                  Trees(Backwoods, {"Building/SakuraR", "Building/SakuraB", "Building/Tree_Orange"}, {kAsDrawn}, 2.9f),
                  {Wall,
                   {"Ground/PlaygroundShrub/round", "Ground/PlaygroundShrub/wide"},
                   0.85f,
                   {kAsDrawn},
                   Standing,
                   Still,
                   1,
                   1.4f},
                  {Anywhere, {"Effect/Petal"}, 0.02f, {kAsDrawn}, Air, Fall, 0.7f, 3}},
      .props = {{'B', "Ground/PlaygroundBalloons"},
                {'F', "Ground/PlaygroundPinwheel"},
                {.mark = 'G', .sprite = "Ground/PlaygroundGate", .offset = {-0.5f, 0}},
                {.mark = 'H', .sprite = "Ground/PlaygroundChalk/hopscotch", .flat = true, .offset = {-0.5f, 0}},
                {.mark = 'D', .sprite = "Ground/PlaygroundChalk/fish", .flat = true},
                {.mark = 'K', .sprite = "Ground/PlaygroundChalk/kitten", .flat = true}},
  };
}

// The one camp with a layer for slopes, which come before water and walls in the list. Its water
// gets cracks and a sheen that keep still, where the main camp and the cave have moving glints.
// The flakes and the playground's petals use the same height and motion, Air and Fall, but flakes
// have a higher chance and half the spacing.
GroundLook SnowMountainGround() {
  const Pictures fir{"NatureObject/SnowMountain_SnowTree"};
  return {
      .base = Hex(0xe9f2fa),
      .layers = {{Path, {Hex(0xdfd9e0), "Ground/SnowMountainPathEdge", 3, 0.22f}},
                 {Slope, {Hex(0xfbfdff), "Ground/SnowMountainPisteEdge", 2}},
                 {Water, {Hex(0xaee0f0), "Ground/SnowMountainBank", 5, 0.1f}},
                 {DeepWater, {Hex(0x9bd5ec), {}, 10}},
                 {Wall, {Hex(0x8f8fae), "Ground/SnowMountainCliffFoot", 2}},
                 {WallTop, {Hex(0xd8e6f5), "Ground/SnowMountainCliffTop", 2}}},
      .scatter =
          {Patches({Hex(0xd3e3f4, 0.6f), Hex(0xffffff, 0.8f)}),
           {Open, {"Ground/Detail/drift0", "Ground/Detail/drift1"}, 0.09f, {Hex(0xc3d6ec)}, Flat, Still, 1, 2, 1},
           {Open, {"Ground/Detail/tuft1", "Ground/Detail/grit1"}, 0.05f, {Hex(0xa9c2dc)}},
           {Open, {"Effect/Sparkle"}, 0.04f, {kAsDrawn}, Flat, Glint, 0.4f},
           PathMarks(Hex(0xbdb4c8)),
           {Slope, {"Ground/Detail/tracks"}, 0.3f, {Hex(0xd3e3f4)}, Flat, Still, 1, 2.2f, 1},
           {Water, {"Ground/Detail/crack0", "Ground/Detail/sheen"}, 0.3f, {Hex(0xeefcff)}, Flat, Still, 1.3f, 2.4f, 1},
           {WallFoot, {"Ground/Detail/face0", "Ground/Detail/face1"}, 1, {kAsDrawn}, Flat, Still, 1, 0.7f},
           {.area = Backwoods,
            .sprites = fir,
            .chance = 0.6f,
            .tints = {Hex(0xe2ecff)},
            .height = Standing,
            .spacing = 2.5f,
            .margin = 1},
           {Anywhere, {"Effect/Snowflake"}, 0.09f, {kAsDrawn}, Air, Fall, 0.5f, 1.5f}},
      .props = {{'L', "Ground/SnowMountainLamp"},
                {'S', "Ground/SnowMountainSignpost"},
                {'F', "Ground/SnowMountainFlag"},
                {.mark = 'P', .sprite = "Ground/SnowMountainIcePit", .flat = true}},
  };
}
}  // namespace

GroundLook GroundOf(World::WorldType camp) {
  // The order must be that of World::WorldType, as the number of the camp is the index: 1 gives
  // CaveGround. A new camp needs its builder at the matching place, since a number above 3 would
  // read past the table.
  constexpr GroundLook (*kLooks[])() = {MainGround, CaveGround, PlaygroundGround, SnowMountainGround};
  return kLooks[static_cast<int>(camp)]();
}
