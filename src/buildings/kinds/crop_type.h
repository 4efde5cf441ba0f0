// What a farm grows. The numbers are stored in saves, name the pictures under "Farm/" and follow the seeds' item ids.
#pragma once

enum class CropType { SweetPotato, Tomato, Watermelon, Carrot, Strawberry, Catnip, Barley, Flower, FlowerS, Mushroom };

inline constexpr int kCropTypeCount = static_cast<int>(CropType::Mushroom) + 1;
// A Flower crop comes up in one of these colours.
inline constexpr int kFlowerVariantCount = 3;
