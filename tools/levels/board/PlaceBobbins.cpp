// Bobbins that are special in themselves.

#include "levels/board/Placers.h"
#include "levels/board/Site.h"

namespace levels {
namespace {

/// Claims the anchor and a cell a little way off, and gives that.
std::optional<int> ClaimWithPartner(Site& site) {
    // The offset is drawn before the claim, so an unlucky draw fails here and is left to another
    // try at the anchor.
    const int partner = site.At(site.OneOf<Site::Offset>({{2, 0}, {3, 0}, {4, 0}, {1, 1}, {0, 2}, {2, 1}}));
    return site.Claim({site.Here(), partner}) ? std::optional(partner) : std::nullopt;
}

}  // namespace

bool PlaceHiddenBobbins(Site& site) {
    const Site::Offset step = site.OneOf<Site::Offset>({Across, Down, Across + Down});
    const Cells cells = site.Line(step, site.Between(2, 3));
    // The whole line is claimed in one call, and the record is written only after that succeeds.
    if (!site.IsSheltered() || !site.Claim(cells)) return false;
    site.grid.questionIndexes.insert(site.grid.questionIndexes.end(), cells.begin(), cells.end());
    return true;
}

bool PlaceStuckPair(Site& site) {
    const Cells pair = site.Line(site.OneOf<Site::Offset>({Across, Down}), 2);
    // Two bobbins of one colour are refused. The claim made by then does no harm, since the caller
    // drops the trial. Claiming first also means that colours are read only for cells that were
    // granted.
    if (!site.Claim(pair) || site.ColorOf(pair[0]) == site.ColorOf(pair[1])) return false;
    site.grid.stuckModes.push_back({.targetCellIndex = pair[1], .currentCellIndex = pair[0]});
    return true;
}

bool PlaceIce(Site& site) {
    // Further down, too few moves would be left to crack it.
    if (site.RowsBelow() < 2 || !site.Claim({site.Here()})) return false;
    site.grid.iceIndexes.push_back(site.Here());
    return true;
}

bool PlaceColorSwitchers(Site& site) {
    const std::optional<int> partner = ClaimWithPartner(site);
    // The partner is tested first, because its colour can be read only when the claim gave one.
    // The two colours must differ, or a switch between them would change nothing.
    if (!partner || site.RowsBelow() < 2 || site.ColorOf(site.Here()) == site.ColorOf(*partner)) return false;
    site.grid.colorSwitcherModeDataList.push_back({true, site.Here(), *partner});
    return true;
}

bool PlaceHyperactiveBobbin(Site& site) {
    // These tests come before the claim and leave the draft as it was when they fail.
    if (!site.IsSheltered() || site.RowsBelow() < 1 || !site.Claim({site.Here()})) return false;
    site.grid.hyperactiveBobbinModeDataList.push_back({{true, site.Here()}});
    return true;
}

bool PlacePaintbrush(Site& site) {
    if (site.RowsBelow() < 2 || !site.Claim({site.Here()})) return false;
    site.grid.paintedBobbinModeDataList.push_back({{true, site.Here()}});
    return true;
}

bool PlaceHalves(Site& site) {
    const std::optional<int> partner = ClaimWithPartner(site);
    if (!partner) return false;
    // ColorOf gives a reference into the draft, so this recolours the partner to match the anchor.
    // The board then has one more bobbin of the anchor's colour, and one fewer of the partner's
    // old one unless they were alike.
    site.ColorOf(*partner) = site.ColorOf(site.Here());
    site.grid.halfBobbinModeDataList.push_back({true, site.Here(), *partner});
    return true;
}

bool PlaceMergeBobbins(Site& site) {
    // Every form begins with the anchor at {0, 0}, and the others are steps across and down from
    // it. The last form is a corner of touching cells; the rest leave gaps.
    const Cells three = site.At(site.OneOf<Site::Offsets>({
        {{0, 0}, {-1, 1}, {1, 1}},
        {{0, 0}, {2, 0}, {1, 1}},
        {{0, 0}, {2, 0}, {4, 0}},
        {{0, 0}, {1, 0}, {0, 1}},
    }));
    if (!site.Claim(three)) return false;
    for (const int cell : three) {
        // All three take the anchor's colour. Each cell gets a record of its own that names no
        // partner, so the shared colour is all that ties them together here.
        site.ColorOf(cell) = site.ColorOf(site.Here());
        site.grid.mergeBobbinModeDataList.push_back({{true, cell}});
    }
    return true;
}

bool PlaceDoubleBobbin(Site& site) {
    // Drawn anew on each try, so an anchor refused because inner and outer colours match may pass
    // with another draw.
    const int inner = site.Colors(1).front();
    if (!site.Claim({site.Here()}) || site.ColorOf(site.Here()) == inner) return false;
    site.grid.doubleBobbinModeDataList.push_back({true, site.Here(), inner});
    return true;
}

bool PlaceLayeredBobbin(Site& site) {
    // At least one row must lie below, so the bottom row never gets one.
    if (site.RowsBelow() < 1 || !site.Claim({site.Here()})) return false;
    site.grid.layeredBobbinModeDataList.push_back({site.Here(), site.Between(1, 2)});
    return true;
}

}  // namespace levels
