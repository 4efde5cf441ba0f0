// The balance tables: experience curves, the reputation each guest asks for, level-up prices, skins and the event
// shop. All is constant but the experience coefficient. A level beyond a table takes the nearest row.
#pragma once

#include <array>

class NumericDB {
 public:
  static constexpr int workerMaxLevel = 20;
  // Scales what the workers need for a level; education lowers it.
  static inline float expCoefficient = 1;

  // By guest kind.
  static constexpr std::array<int, 24> needReputation{0,     100,   200,   300,    500,    1000,   2000,   4000,
                                                      6000,  8000,  10000, 15000,  20000,  25000,  30000,  40000,
                                                      50000, 60000, 80000, 100000, 120000, 140000, 160000, 180000};
  static constexpr std::array<int, 16> needSpecialReputation{1000,   2000,   5000,   10000,  20000,  30000,
                                                             40000,  50000,  80000,  110000, 150000, 190000,
                                                             230000, 270000, 310000, 350000};

  // By place in the skin panel.
  static constexpr std::array<int, 16> skinPrice{200, 200, 500, 500,  600,  600,  800,  800,
                                                 800, 800, 800, 1000, 1000, 1000, 1000, 1000};
  static constexpr std::array<int, 16> skinReputation{150, 150, 375, 375, 450, 450, 600, 600,
                                                      600, 600, 600, 800, 800, 800, 800, 800};

  // The item of each offer and, beside it, its rank from 1 to 10.
  static constexpr std::array<int, 61> eventShopIndex{
      0,   1,   2,   3,   4,   5,   7,   8,   9,   23,  24,  25,  26,  29,  30,  31,  32,  51,  52,  53,  54,
      55,  56,  57,  58,  60,  69,  101, 102, 103, 130, 131, 132, 133, 134, 135, 137, 138, 139, 140, 141, 142,
      143, 152, 153, 154, 161, 162, 163, 164, 165, 173, 174, 175, 176, 204, 205, 206, 207, 208, 209};
  static constexpr std::array<int, 61> eventShopRank{1, 3, 6, 1, 2, 1, 3, 3, 1, 6, 10, 10, 10, 5, 2, 2, 3, 2, 2, 2, 2,
                                                     2, 2, 2, 1, 6, 6, 5, 6, 4, 1, 3,  3,  7,  7, 8, 5, 6, 7, 5, 8, 3,
                                                     4, 2, 2, 3, 1, 5, 1, 5, 6, 3, 3,  5,  2,  1, 1, 1, 5, 4, 4};
  // The price of one item in gold cones, for the ranks 1 to 10.
  static constexpr std::array<int, 10> eventShopPrice{1, 3, 6, 10, 20, 35, 50, 70, 100, 150};

  // At the camp's present level, or at another; -1 at the top.
  static int RequireCampExp();
  static int RequireCampExp(int currentLevel);
  static void ResetNeedExp();
  static int RequireCeoExp(int currentLevel);
  static int RequireWorkerExp(int currentLevel);

  // The price of a building's next level.
  static int GetCost_TentSmall(int currentLevel);
  static int GetCost_TentBig(int currentLevel);
  static int GetCost_Oak(int currentLevel);
  static int GetCost_Car(int currentLevel);
  static int GetCost_Hammock(int currentLevel);
  static int GetCost_Spa(int currentLevel);
  static int GetCost_Cafe(int currentLevel);
  static int GetCost_Library(int currentLevel);
  static int GetCost_Farm(int currentLevel);
  static int GetCost_300(int currentLevel);
  static int GetCost_350(int currentLevel);
  static int GetCost_400(int currentLevel);
  static int GetCost_450(int currentLevel);
  static int GetCost_CatTower(int currentLevel);
  static int GetCost_Viking(int currentLevel);
};
