// Obstacles with bobbins inside.

#include "engine/json/Record.h"
#include "game/levels/format/LevelKinds.h"
#include "levels/board/Placers.h"
#include "levels/board/Site.h"

using namespace vintral;

namespace levels {

bool PlacePipe(Site& site) {
    // Up is listed twice to give it more weight than sideways.
    const int fed = site.At(site.OneOf<Site::Offset>({-Down, -Down, Across}));
    // The pipe's own cell is Shut, so IsPlayable finds no way through it, and a pipe that cuts off
    // other cells is turned down. The fed cell is claimed for the pipe, yet stays passable.
    if (site.Row() < 1 || !site.Occupy(site.Here(), Draft::Use::Shut) || !site.Claim({fed})) return false;
    site.grid.pipeModes.push_back({site.Here(), fed, site.Colors(site.Between(2, 4))});
    return true;
}

bool PlaceWickerBox(Site& site) {
    if (site.Row() < 2 || site.RowsBelow() < 1 || !site.IsSheltered() || !site.Occupy(site.Here())) return false;
    site.grid.wickerModes.push_back({site.Here(), site.Colors(site.Between(3, 4))});
    return true;
}

bool PlaceHatch(Site& site) {
    // The box starts one cell up and to the side of the anchor and spans 3 by 3. The anchor is
    // taken out because it is occupied separately, not claimed with its surroundings.
    Cells around = site.Box({-1, -1}, {3, 3});
    Remove(around, site.Here());
    if (site.Row() < 2 || site.RowsBelow() < 1 || !site.Occupy(site.Here()) || !site.ClaimAround(around)) return false;
    site.grid.hatchModeDataList.push_back({site.Colors(site.Between(3, 4)), site.Here()});
    return true;
}

bool PlaceBrokenBox(Site& site) {
    if (site.RowsBelow() < 1 || !site.Claim({site.Here()})) return false;
    site.grid.brokenBoxModeDataList.push_back({{true, site.Here()}});
    return true;
}

bool PlaceZipperBag(Site& site) {
    if (site.RowsBelow() < 2 || !site.Claim({site.Here()})) return false;
    // The flag follows the hand, so the two bags of a mirrored pair get opposite values.
    site.grid.zipperBagBobbinModeDataList.push_back(
        {.isActive = true, .openTheBag = site.IsMirrored(), .currentCellIndex = site.Here()});
    return true;
}

bool PlaceUnderground(Site& site) {
    constexpr float Depth = -1.3f;
    const Site::Offset size = site.OneOf<Site::Offset>({{2, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 3}});
    const Cells targets = site.Box({0, 0}, size);
    // A box two deep reaches one row below its anchor but asks for two, so at least one row of the
    // board remains beneath it.
    if (site.RowsBelow() < size.y || !site.Claim(targets)) return false;

    const std::vector<int> checks = site.Colors(2);
    std::vector<Vec3> positions;
    // Target cells, positions and the added bobbins must keep the same order. For a 3 by 2 box, i
    // = 4 lies at column 1 of the second row, so its position is (1, 0, -1) and it takes
    // checks[0].
    for (int i = 0; i < Count(targets); ++i) {
        positions.emplace_back(i % size.x, 0, -(i / size.x));
        // These bobbins go after those of the board's own cells, so the existing cell indexes stay
        // as they are. uses does not grow with them, and the loops over cells in Draft do not
        // reach them.
        site.grid.bobbinIds.push_back(checks[(i % size.x + i / size.x) % 2]);
    }
    site.AddObject(
        LevelKind::Underground, site.Middle({targets.front()}) + Vec3(0, Depth, 0),
        Json::Object().Set("targetCellIndexList", ToJsonValue(targets)).Set("cellPositions", ToJsonValue(positions)));
    return true;
}

}  // namespace levels
