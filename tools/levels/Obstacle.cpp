/*
 * Holds the one table that ties an obstacle's name to the record that shows it in a level file and
 * to the function that puts it into a level. Recipes look rows up by name and keep pointers to
 * them. Draft::Lay then calls place where a row has one, and passes over the rest.
 */
#include "levels/Obstacle.h"

#include "game/levels/format/LevelKinds.h"
#include "levels/board/Placers.h"
#include "levels/fabric/Trimming.h"

namespace levels {
namespace {

using enum vintral::LevelKind::Id;
using enum Obstacle::Role;

// Columns are name, record kind, member, place, trim and role. A row may stop early: what it
// leaves out stays nullptr, and the role stays Bars. A row with a placer and another role
// therefore needs the explicit nullptr for trim in between. An empty member means that the record
// kind alone tells the obstacle. "wall" has neither function, as walls come from the recipe's
// shape. Changing a name breaks the recipes that use it.
constexpr Obstacle obstacles[] = {
    {"wall", Wall},
    {"hidden_bobbin", Grid, "questionIndexes", PlaceHiddenBobbins, nullptr, Hides},
    {"hidden_rows", Fabric, "questionIndexes", nullptr, HideRows, Hides},
    {"pipe", Grid, "pipeModes", PlacePipe, nullptr, Holds},
    {"stuck_pair", Grid, "stuckModes", PlaceStuckPair},
    {"ice", Grid, "iceIndexes", PlaceIce},
    {"grid_lock", Grid, "lockAndKeyModes", PlaceGridLock},
    {"row_lock", Fabric, "lockAndKeyModes", nullptr, LockRow},
    {"slot_lock", Design, "lockModeOfSlotsData", PlaceSlotLock},
    {"rope_chain", Chain, "", PlaceRopeChain},
    {"linked_chain", Grid, "chainLinkedModes", PlaceLinkedChain},
    {"block_chain", Grid, "blockChainModeDataList", PlaceBlockChain},
    {"cloth", Cloth, "", PlaceCloth},
    {"pin", Pin, "", PlacePin},
    {"wicker_box", Grid, "wickerModes", PlaceWickerBox, nullptr, Holds},
    {"hatch", Grid, "hatchModeDataList", PlaceHatch, nullptr, Holds},
    {"broken_box", Grid, "brokenBoxModeDataList", PlaceBrokenBox},
    {"zipper_bag", Grid, "zipperBagBobbinModeDataList", PlaceZipperBag},
    {"conveyor", Grid, "conveyorModeDataList", PlaceConveyor},
    {"loop", Grid, "loopCellDataList", PlaceLoop},
    {"compass", Grid, "compassModeDataList", PlaceCompass},
    {"flip_gate", Grid, "flipGateModeDataList", PlaceFlipGate},
    {"magnets", Grid, "magnetModeDataList", PlaceMagnets},
    {"slinky", Grid, "movingObstacleModeDataList", PlaceSlinky},
    {"underground", Underground, "", PlaceUnderground, nullptr, Holds},
    {"color_switchers", Grid, "colorSwitcherModeDataList", PlaceColorSwitchers},
    {"hyperactive_bobbin", Grid, "hyperactiveBobbinModeDataList", PlaceHyperactiveBobbin},
    {"paintbrush", Grid, "paintedBobbinModeDataList", PlacePaintbrush},
    {"halves", Grid, "halfBobbinModeDataList", PlaceHalves, nullptr, Holds},
    {"merge", Grid, "mergeBobbinModeDataList", PlaceMergeBobbins, nullptr, Holds},
    {"double_bobbin", Grid, "doubleBobbinModeDataList", PlaceDoubleBobbin, nullptr, Holds},
    {"layered_bobbin", Grid, "layeredBobbinModeDataList", PlaceLayeredBobbin, nullptr, Holds},
    {"garage", Fabric, "garageModeControls", nullptr, AddGarage, Holds},
    {"layered_fabric", Fabric, "layeredFabricControlDataList", nullptr, StackLayers, Holds},
    {"covered_fabric", Design, "isKnotCovered", nullptr, CoverFabrics, Hides},
};

}  // namespace

// The span views a constant array that lives as long as the program, so pointers into it, such as
// those in Recipe::Ingredient, stay valid.
std::span<const Obstacle> Obstacles() {
    return obstacles;
}

}  // namespace levels
