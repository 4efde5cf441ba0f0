/*
 * Turns stored save entries into placeable objects and objects back into their save keys, using
 * two constant tables. On load, a list supplies its keys, the stored text goes through
 * BuildingRecord::Parse, and ObjectOf turns the record into an object id. On save,
 * BuildingList::Of finds the list from an object's id and that list supplies the keys. The save
 * itself is not touched here. World::instance must exist before the current key code or a
 * decoration from kExtras is asked for, because both depend on the current camp.
 */
#include "buildings/building_lists.h"

#include "buildings/building_object.h"
#include "platform/text/strings.h"
#include "world/world.h"

namespace {

using enum PlacableObjectID;
using enum BuildingList::Shape;
using Camp = World::WorldType;

constexpr int kMain = static_cast<int>(Camp::Main);
constexpr int kCave = static_cast<int>(Camp::Cave);
constexpr int kPlayground = static_cast<int>(Camp::Playground);
constexpr int kSnow = static_cast<int>(Camp::SnowMountain);
constexpr int kEveryCamp = -1;

// A row's position is its Index(), the registry's slot for the list and its turn in loading. The
// codes are part of the save keys, so changing one cuts off what is stored under it. Id ranges
// must not overlap, since Of returns the first match.
constexpr BuildingList kLists[] = {
    {"cf", Single, kMain, Cafe},
    {"lb", Single, kMain, Library},
    {"sp", Single, kMain, Spa},
    {"hm", Numbered, kMain, Hammock},
    {"fm", Numbered, kMain, Farm},
    {"ms", Single, kMain, Museum},
    {"tt", Numbered, kMain, TentSN, 8},
    {"oh", Numbered, kMain, OakHouse},
    {"cc", Numbered, kMain, CampCar},
    {"cv_tt", Numbered, kCave, CaveTentSY, 6},
    {"cv_tb", Numbered, kCave, TableC1, 3},
    {"cv_bd", Numbered, kCave, BedC1, 3},
    {"pg_cb", Numbered, kPlayground, CatBox},
    {"pg_ss", Numbered, kPlayground, SeeSawP1, 4},
    {"pg_prs", Numbered, kPlayground, Parasol},
    {"pg_st", Numbered, kPlayground, Store_Popcorn, 3},
    {"pg_ct", Single, kPlayground, CatTower},
    {"pg_vk", Single, kPlayground, Viking},
    {"sm_ig", Numbered, kSnow, Igloo, 4},
    {"sm_mv", Numbered, kSnow, MountainVillaS1, 3},
    {"sm_ss", Numbered, kSnow, SmallSpa},
    {"sm_ip", Numbered, kSnow, IcePalace},
    {"st", Decorations, kEveryCamp, StatueN, 6},
    {"lt", Decorations, kEveryCamp, LightW, 2},
    {"tr", Decorations, kEveryCamp, SakuraR, 12},
    {"fl", Decorations, kEveryCamp, FlowerY, 14},
};
// The registry sizes its array by kCount, so a longer table would give an Index() past its end.
static_assert(std::size(kLists) == BuildingList::kCount);

// The decorations whose ids do not follow on from the rest of their list: `count` of them from the type number `type`.
struct ExtraDecorations {
  // Holds the firstId of the list the row extends, which identifies that list.
  PlacableObjectID list;
  int camp;
  int type;
  PlacableObjectID firstId;
  int count;
};

// At most one row for a list may apply in a camp, because PickDecoration stops at the first. In
// the main camp statue types 0 to 5 come from the list itself, 9 to 11 from here, and 6 to 8 name
// nothing.
constexpr ExtraDecorations kExtras[] = {
    {StatueN, kMain, 9, ChristmasSnowMan, 3},      {StatueN, kCave, 6, Pot, 2},
    {StatueN, kPlayground, 8, Balloons, 1},        {StatueN, kSnow, 9, Snowman, 2},
    {FlowerY, kEveryCamp, 14, Flower_Nyangson, 2},
};

int CurrentCamp() { return static_cast<int>(World::instance->worldType); }

bool IsCurrent(int camp) { return camp == kEveryCamp || camp == CurrentCamp(); }

// "cv" and "st" give "cv_st"; the main camp's empty code gives plain "st".
std::string DecoKeyCode(std::string_view worldKeyCode, std::string_view code) {
  return fmt::format("{}{}{}", worldKeyCode, worldKeyCode.empty() ? "" : "_", code);
}

bool IsAmong(PlacableObjectID id, PlacableObjectID first, int count) { return id >= first && id < first + count; }

std::optional<PlacableObjectID> Pick(PlacableObjectID first, int count, int offset) {
  // Checked before the addition, so a damaged number cannot reach the ids of a neighbouring list.
  // It also refuses the -1 of an absent field.
  if (offset < 0 || offset >= count) return std::nullopt;
  return first + offset;
}

// A family of a normal and a big class, each in `colors` colours.
std::optional<PlacableObjectID> PickByClass(PlacableObjectID first, int colors, int sizeClass, int color) {
  if (sizeClass != 0 && sizeClass != 1) return std::nullopt;
  // With 4 colours, class 1 and colour 2 give offset 6. The colour is checked against its own
  // class, so colour 5 of the normal class does not run over into the big one.
  return Pick(first + sizeClass * colors, colors, color);
}

std::optional<PlacableObjectID> PickDecoration(const BuildingList& list, int type) {
  // Negative types take this branch too, and Pick refuses them.
  if (type < list.idCount) return Pick(list.firstId, list.idCount, type);
  for (const ExtraDecorations& extra : kExtras) {
    if (extra.list != list.firstId || !IsCurrent(extra.camp)) continue;
    // The playground has only the one, whatever the number.
    return extra.firstId == Balloons ? Balloons : Pick(extra.firstId, extra.count, type - extra.type);
  }
  return std::nullopt;
}

std::optional<int> ParseField(std::string_view field, std::size_t index) {
  constexpr std::size_t kFlagField = 4;
  // The fifth field alone may be a word; for a decoration it tells whether its reputation has been
  // counted.
  if (index == kFlagField && (field == "True" || field == "False")) return field == "True";
  return ParseInt(field);
}

}  // namespace

std::optional<BuildingRecord> BuildingRecord::Parse(std::string_view text) {
  BuildingRecord record;
  int* const targets[] = {&record.level, &record.x, &record.y, &record.first, &record.second};
  const std::vector<std::string> fields = Split(text, ',');
  // Level and cell are required. "3,10,12" is enough and leaves first and second at -1, while
  // fields after the fifth are ignored.
  if (fields.size() < 3) return std::nullopt;
  for (std::size_t i = 0; i < std::min(fields.size(), std::size(targets)); ++i) {
    const std::optional<int> value = ParseField(fields[i], i);
    if (!value) return std::nullopt;
    *targets[i] = *value;
  }
  // This covers the object's own cell; MakeObject checks the far corner once the size is known.
  if (!WorldRule::IsValidNodeIndex({record.x, record.y})) return std::nullopt;
  record.level = Clamp(record.level, 1, BuildingObject::buildingLevelMax);
  return record;
}

std::string_view WorldKeyCode::Current() {
  // Indexed by camp number, so the order must follow World::WorldType.
  constexpr std::string_view kByCamp[] = {kMain, kCave, kPlayground, kSnowMountain};
  return kByCamp[CurrentCamp()];
}

std::span<const BuildingList> BuildingList::All() { return kLists; }

const BuildingList* BuildingList::Of(PlacableObjectID id) {
  for (const ExtraDecorations& extra : kExtras) {
    // An extra takes on its list's first id, so the search below finds that list: Pot becomes
    // StatueN and ends at "st". The camp plays no part here.
    if (IsAmong(id, extra.firstId, extra.count)) id = extra.list;
  }
  for (const BuildingList& list : kLists) {
    if (IsAmong(id, list.firstId, list.idCount)) return &list;
  }
  return nullptr;
}

// Decorations have camp -1 and so answer false, even when they stand in a side camp.
bool BuildingList::BelongsToSideCamp() const { return camp > kMain; }

std::string BuildingList::CountKey(std::string_view worldKeyCode) const {
  // Buildings ignore the key code because their own codes already tell the camps apart. The cave's
  // statues are counted under "bddcc_cv_st", the cafe under "bdc_cf".
  return shape == Decorations ? "bddcc_" + DecoKeyCode(worldKeyCode, code) : fmt::format("bdc_{}", code);
}

std::string BuildingList::EntryKey(std::string_view worldKeyCode, int index) const {
  // The cave's third statue is "bddc_cv_st2", the first oak house "bd_oh0", and the cafe "bd_cf"
  // without an index.
  if (shape == Decorations) return fmt::format("bddc_{}{}", DecoKeyCode(worldKeyCode, code), index);
  return shape == Single ? fmt::format("bd_{}", code) : fmt::format("bd_{}{}", code, index);
}

std::optional<PlacableObjectID> BuildingList::ObjectOf(const BuildingRecord& record) const {
  if (shape == Decorations) return PickDecoration(*this, record.first);
  switch (firstId) {
    case TentSN:
    case Igloo:
      // The first field is the size class and the second the colour; the 4 igloo ids make 2
      // classes of 2 colours.
      return PickByClass(firstId, idCount / 2, record.first, record.second);
    case CaveTentSY:
      // No cave tent has the plain colour.
      return PickByClass(firstId, idCount / 2, record.first, SaturatingSub(record.second, 1));
    case TableC1:
    case BedC1:
    case SeeSawP1:
      return record.first == 0 ? Pick(firstId, idCount, record.second) : std::nullopt;
    case Store_Popcorn:
    case MountainVillaS1:
      return Pick(firstId, idCount, record.first);
    default:
      // The lists that get here have a single id, so their extra fields do not matter.
      return firstId;
  }
}
