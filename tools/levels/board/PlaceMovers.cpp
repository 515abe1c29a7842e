// Obstacles that move, or move bobbins.

#include "engine/core/Lists.h"
#include "levels/board/Placers.h"
#include "levels/board/Site.h"

using namespace engine;
using vintral::Direction;

namespace levels {
namespace {

/// Bobbins that travel show their order best when no two in a row are alike.
void Recolor(Site& site, const Cells& cells) {
    // Call this after the cells are claimed: Claim has then ruled out OffBoard, for which ColorOf
    // would throw.
    const std::vector<int> colors = site.Colors(Count(cells));
    for (int i = 0; i < Count(cells); ++i) site.ColorOf(cells[i]) = colors[i];
}

}  // namespace

/// The anchor is the end cell. The belt comes up to it, perhaps round a corner.
bool PlaceConveyor(Site& site) {
    // The steps lead away from the anchor, first down and then across, while each belt cell points
    // back along its step. Two down and two across from an unmirrored anchor give cells (0, 1),
    // (0, 2), (1, 2) and (2, 2), pointing up, up, left and left.
    Site::Offsets steps(site.Between(1, 4), Down);
    steps.insert(steps.end(), site.Between(0, 3), Across);
    if (site.Row() > 1 || Count(steps) < 3 || !site.Claim({site.Here()})) return false;

    Site::Offset place{0, 0};
    Cells belt;
    for (const Site::Offset& step : steps) {
        place += step;
        belt.push_back(site.At(place));
        // The entry is added before the belt is claimed, so a belt that does not fit leaves its
        // entries in the grid along with the failure.
        site.grid.conveyorModeDataList.push_back({true, belt.back(), site.Toward(-step)});
    }
    if (!site.Claim(belt)) return false;
    Recolor(site, belt);
    return true;
}

bool PlaceLoop(Site& site) {
    const Site::Offset size = site.OneOf<Site::Offset>({{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {5, 3}});
    Cells ring = site.Box({0, 0}, size);
    // A side of 2 leaves no inside, as the box is then empty. A 3 by 3 loop has one inner cell and
    // a ring of 8, a 5 by 3 loop three and 12.
    const Cells inside = site.Box({1, 1}, size - 2);
    // OffBoard must stay in the ring. If the inside held it too, erasing it would hide that the
    // ring hangs over the edge, and Claim would no longer refuse it.
    std::erase_if(ring, [&](int cell) { return cell != Site::OffBoard && Contains(inside, cell); });
    if (site.Row() > 1 || !site.Claim(ring) || !site.ClaimAround(inside)) return false;
    Recolor(site, ring);
    site.grid.loopCellDataList.push_back({Count(site.grid.loopCellDataList), ring, site.IsMirrored()});
    return true;
}

bool PlaceCompass(Site& site) {
    if (site.Row() < 1 || site.RowsBelow() < 2 || !site.Occupy(site.Here(), Draft::Use::Shut)) return false;
    if (!site.Claim(site.At({Across, -Across, Down, -Down}))) return false;
    site.grid.compassModeDataList.push_back(
        {true, site.Here(), site.Toward(site.OneOf<Site::Offset>({Across, -Down}))});
    return true;
}

bool PlaceFlipGate(Site& site) {
    const int length = site.Between(2, 3);
    const bool isUpright = site.Between(0, 1) == 0;
    const Cells sides = site.Box({0, 0}, isUpright ? Site::Offset(2, length) : Site::Offset(length, 2));
    if (site.Row() < 1 || site.RowsBelow() < 2 || !site.Cover(sides)) return false;
    // Box sorts its cells, so the front one is the upper left corner for either hand, although a
    // mirrored anchor is the upper right one. The length goes into xWidth for both directions.
    site.grid.flipGateModeDataList.push_back({.currentCellIndex = sides.front(),
                                              .direction = isUpright ? Direction::Right : Direction::Down,
                                              .xWidth = length,
                                              .isLeft = site.IsMirrored()});
    return true;
}

bool PlaceMagnets(Site& site) {
    const Site::Offset step = site.OneOf<Site::Offset>({Across, Across, Down});
    const Cells span = site.Line(step, site.Between(4, 6));
    if (site.RowsBelow() < 1 || !site.Claim({span.begin() + 1, span.end() - 1})) return false;
    // The ends lose their bobbins to the magnets. Occupy's default use refuses walls here, unlike
    // the posts of a rope chain.
    if (!site.Occupy(span.front()) || !site.Occupy(span.back())) return false;
    site.grid.magnetModeDataList.push_back({span.front(), span.back()});
    return true;
}

bool PlaceSlinky(Site& site) {
    if (site.Row() < 1 || site.RowsBelow() < 1 || !site.Occupy(site.Here())) return false;
    site.grid.movingObstacleModeDataList.push_back({site.Here()});
    return true;
}

}  // namespace levels
