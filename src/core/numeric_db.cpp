/*
 * Answers what a level costs, in experience or in price, by reading a row of a constant table and
 * at times scaling it. Every lookup goes through one clamping helper, so a level outside a table
 * never reads past its ends. The experience needs of the CEO and the workers are also multiplied
 * by a shared coefficient, which is worked out from the education research and kept until it is
 * worked out again. The camp's own curve is not scaled.
 */
#include "core/numeric_db.h"

#include <span>

#include "core/player_data.h"
#include "platform/system/math.h"

namespace {

// By level: the experience that leads to the next one.
constexpr int campExpNeedAt[] = {0,     20,    50,    100,   250,   500,   1000,  1500,  2000,  3000,  4000,
                                 5000,  7000,  9000,  11000, 13000, 15000, 20000, 25000, 30000, 35000, 40000,
                                 45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000, -1};
// Both this table and the workers' have 22 rows, for the levels 0 to 21. The camp's has 31, so
// that PlayerData::maxLevel, 30, lands on its closing -1.
constexpr int ceoExpNeedAt[] = {0,    30,    70,    150,   300,   500,   700,    1000,   1500,   2500,   4000,
                                5000, 10000, 15000, 25000, 35000, 50000, 100000, 150000, 200000, 250000, 500000};
constexpr int workerExpNeedAt[] = {0,    30,    70,    130,   200,   300,   400,    500,    700,    1000,   2000,
                                   5000, 10000, 15000, 25000, 35000, 50000, 100000, 150000, 200000, 250000, 500000};

// By the building's present level.
constexpr int levelUpCost_G100[] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2000, 2500};
// Each price table has ten rows, for the present levels 0 to 9. From level 10 on the price stays
// that of the last row.
constexpr int levelUpCost_G200[] = {200, 300, 400, 600, 800, 1000, 1500, 2000, 2500, 3000};
constexpr int levelUpCost_G300[] = {300, 450, 600, 900, 1200, 1600, 2100, 2700, 3500, 4500};
constexpr int levelUpCost_P500[] = {500, 700, 900, 1200, 1500, 3000, 6000, 12000, 25000, 50000};
constexpr int levelUpCost_GCar[] = {200, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000};

// Level -1 reads row 0, and level 12 in a table of ten reads row 9. The table must not be empty.
int At(std::span<const int> row, int level) { return row[Clamp(level, 0, static_cast<int>(row.size()) - 1)]; }

// The product is cut to a whole number, so a fraction never raises the amount.
int Scaled(float factor, int amount) { return Truncate(factor * static_cast<float>(amount)); }

}  // namespace

int NumericDB::RequireCampExp() { return RequireCampExp(PlayerData::Level()); }
int NumericDB::RequireCampExp(int currentLevel) { return At(campExpNeedAt, currentLevel); }

// The coefficient is stored, not worked out at each query, so a change in the education level
// shows only after this has run again. A reduction of 0.25 gives 0.75, and a worker at level 5
// then needs 225 instead of 300.
void NumericDB::ResetNeedExp() {
  expCoefficient = 1 - PlayerData::WorkerExpReduceRate(PlayerData::ResearchLv_Education());
}

int NumericDB::RequireCeoExp(int currentLevel) { return Scaled(expCoefficient, At(ceoExpNeedAt, currentLevel)); }
int NumericDB::RequireWorkerExp(int currentLevel) { return Scaled(expCoefficient, At(workerExpNeedAt, currentLevel)); }

int NumericDB::GetCost_TentSmall(int currentLevel) { return At(levelUpCost_P500, currentLevel); }
int NumericDB::GetCost_TentBig(int currentLevel) { return 2 * At(levelUpCost_P500, currentLevel); }
int NumericDB::GetCost_Oak(int currentLevel) { return At(levelUpCost_G100, currentLevel); }
// At level 1 the table gives 500, so the price is 750.
int NumericDB::GetCost_Car(int currentLevel) { return Scaled(1.5f, At(levelUpCost_GCar, currentLevel)); }
int NumericDB::GetCost_Hammock(int currentLevel) { return At(levelUpCost_P500, currentLevel); }
int NumericDB::GetCost_Spa(int currentLevel) { return 2 * At(levelUpCost_G200, currentLevel); }
int NumericDB::GetCost_Cafe(int currentLevel) { return At(levelUpCost_G200, currentLevel); }
int NumericDB::GetCost_Library(int currentLevel) { return At(levelUpCost_G200, currentLevel); }
int NumericDB::GetCost_Farm(int currentLevel) { return 4 * At(levelUpCost_P500, currentLevel); }
int NumericDB::GetCost_300(int currentLevel) { return At(levelUpCost_G300, currentLevel); }
// This and the next two put a flat surcharge on the same table at every level: at level 0 they
// give 400, 500 and 600 where GetCost_300 gives 300.
int NumericDB::GetCost_350(int currentLevel) { return GetCost_300(currentLevel) + 100; }
int NumericDB::GetCost_400(int currentLevel) { return GetCost_300(currentLevel) + 200; }
int NumericDB::GetCost_450(int currentLevel) { return GetCost_300(currentLevel) + 300; }
// The car's rows are all multiples of 100, so the divisions here and below leave no remainder. At
// level 1 they give 25 and 50.
int NumericDB::GetCost_CatTower(int currentLevel) { return At(levelUpCost_GCar, currentLevel) / 20; }
int NumericDB::GetCost_Viking(int currentLevel) { return At(levelUpCost_GCar, currentLevel) / 10; }
