// The kinds of tree, wild and planted.
#pragma once

enum class TreeSpecies {
  Normal,
  Evergreen,
  Apple,
  SakuraR,
  SakuraB,
  Orange,
  White,
  Purple,
  Red,
  NightSky,
  CatUmbrella,
  CottonCandy,
  CatFoot,
  Rattan,
  Heart
};
