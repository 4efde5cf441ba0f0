// The colours of the interface. docs/art.md has the whole palette.
#pragma once

#include "platform/system/color.h"

namespace Palette {
inline constexpr Color kInk = Color::Hex(0x43281f);
// Around pure green, which the ordinary ink does not set off.
inline constexpr Color kDarkInk = Color::Hex(0x1c0e08);
inline constexpr Color kBark = Color::Hex(0x8f5536);
inline constexpr Color kHoney = Color::Hex(0xe8ab62);
inline constexpr Color kSand = Color::Hex(0xf3dcab);
inline constexpr Color kCream = Color::Hex(0xfff7e4);
inline constexpr Color kLeaf = Color::Hex(0x5fae55);
inline constexpr Color kLime = Color::Hex(0xc3e27a);
inline constexpr Color kTeal = Color::Hex(0x2f93a3);
inline constexpr Color kWater = Color::Hex(0x66c6d8);
inline constexpr Color kCoral = Color::Hex(0xec6b4d);
inline constexpr Color kAmber = Color::Hex(0xf7a03a);
inline constexpr Color kSun = Color::Hex(0xffd553);
}  // namespace Palette
