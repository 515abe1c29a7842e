// Obstacles that hold bobbins or slots back until something else has been done.

#include "engine/json/Record.h"
#include "game/levels/format/LevelKinds.h"
#include "levels/board/Placers.h"
#include "levels/board/Site.h"

using namespace vintral;

namespace levels {

// The keys lie between the anchor's row and two rows further down, but never in row 0: an anchor
// in row 0 looks in rows 1 and 2, one in row 3 looks in rows 3 to 5. Asking for two rows below
// keeps that range on the board.
bool PlaceGridLock(Site& site) {
    if (site.RowsBelow() < 2 || !site.Claim({site.Here()})) return false;
    const Cells keys = site.ClaimKeys(site.OneOf<int>({1, 1, 2}), std::max(site.Row(), 1), site.Row() + 2);
    if (keys.empty()) return false;
    site.grid.lockAndKeyModes.push_back(
        {.currentCellIndex = site.Here(), .cellsWithKeyIndexes = keys, .materialId = site.draft.TakeLockColor(keys)});
    return true;
}

/// The anchor carries the key.
bool PlaceSlotLock(Site& site) {
    constexpr int FirstLockedSlot = 3;
    constexpr int DeepestKeyRow = 3;
    const Cells keys{site.Here()};
    // IsSheltered already refuses row 0, so the key lies in rows 1 to 3.
    if (!site.IsSheltered() || site.Row() > DeepestKeyRow || !site.Claim(keys)) return false;

    Json locks = site.draft.design["lockModeOfSlotsData"];
    // The number of locks so far picks the slot: a draft's first lock gets slot 3, the next one
    // slot 4.
    locks.Add(Json::Object()
                  .Set("slotIndex", FirstLockedSlot + Count(locks.Items()))
                  .Set("cellsWithKeyIndexes", ToJsonValue(keys))
                  .Set("materialId", site.draft.TakeLockColor(keys)));
    site.draft.design.Set("lockModeOfSlotsData", locks);
    return true;
}

// The inner cells keep their bobbins and are merely claimed, while the two ends become posts. Keys
// come from row 1 down to the row above the chain, so an anchor in row 2, the highest allowed,
// leaves row 1 alone to search.
bool PlaceRopeChain(Site& site) {
    const Cells span = site.Line(Across, site.Between(5, 8));
    if (site.Row() < 2 || site.RowsBelow() < 1 || !site.Claim({span.begin() + 1, span.end() - 1})) return false;
    // Shut lets a post stand on a wall as well as on a free bobbin's cell.
    if (!site.Occupy(span.front(), Draft::Use::Shut) || !site.Occupy(span.back(), Draft::Use::Shut)) return false;
    const Cells keys = site.ClaimKeys(site.Between(1, 2), 1, site.Row() - 1);
    if (keys.empty()) return false;

    // Half the chain's length in cell steps, measured from its middle: five cells put the ends at
    // -2 and 2, eight at -3.5 and 3.5.
    const Vec3 post{(Count(span) - 1) / 2.0f, 0, 0};
    site.AddObject(LevelKind::Chain, {},
                   Json::Object()
                       .Set("chainPointsPosition", ToJsonValue(site.Middle(span)))
                       .Set("firstChainPointPosition", ToJsonValue(Vec3(0) - post))
                       .Set("secondChainPointPosition", ToJsonValue(post))
                       .Set("cellsWithKeyIndexes", ToJsonValue(keys))
                       .Set("color", site.draft.TakeLockColor(keys)));
    return true;
}

bool PlaceLinkedChain(Site& site) {
    const Cells links = site.At(site.OneOf<Site::Offsets>({
        {{-1, 1}, {1, 1}},
        {{-2, 0}, {2, 0}},
        {{-2, 1}, {2, 1}},
        {{1, 2}},
        {{2, 1}},
    }));
    if (site.RowsBelow() < 2 || !site.Claim({site.Here()}) || !site.Claim(links)) return false;
    site.grid.chainLinkedModes.push_back({site.Here(), links});
    return true;
}

bool PlaceBlockChain(Site& site) {
    const Cells holders = site.At(site.OneOf<Site::Offsets>({
        {{-1, 0}, {1, 0}},
        {{-1, 1}, {1, 1}},
        {{-1, -1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    }));
    // The shapes that reach up need no test of their own: in row 0 those offsets become OffBoard,
    // which Claim refuses.
    if (site.RowsBelow() < 1 || !site.Claim({site.Here()}) || !site.Claim(holders)) return false;
    site.grid.blockChainModeDataList.push_back({site.Here(), holders});
    return true;
}

bool PlaceCloth(Site& site) {
    constexpr int MostSlots = 7;
    const std::vector<Site::Offset> modelSizes = {{2, 2}, {3, 2}, {3, 3}};
    const int model = site.random.Range(0, Count(modelSizes));
    const Cells covered = site.Box({0, 0}, modelSizes[model]);
    // Covering comes before the count below, so the cells under the cloth are Shut and do not
    // count as Free. In row 2 with an extra 5 the amount is 9, and 16 free bobbins must be left
    // outside.
    if (site.Row() < 1 || !site.Cover(covered)) return false;

    // It stays until a while after the player has dug down to it.
    const int amount = 2 * site.Row() + site.Between(2, 5);
    // With fewer bobbins outside, all of them could be waiting in slots before it had opened.
    if (std::ranges::count(site.draft.uses, Draft::Use::Free) < amount + MostSlots) return false;
    const Json target = Json::Object().Set("BobbinColor", 0).Set("Amount", amount);
    site.AddObject(LevelKind::Cloth, site.Middle(covered),
                   Json::Object().Set("clothModelIndex", model).Set("clothTargetControls", Json::Array().Add(target)));
    return true;
}

bool PlacePin(Site& site) {
    // Down has no entry, and at() would throw for it, so the steps below must never lead there. A
    // mirrored Across comes out as Left.
    const std::map<Direction, float> yaws = {{Direction::Right, 0}, {Direction::Left, 180}, {Direction::Up, 270}};
    // A pin that hung downwards would be pulled before it had barred anything.
    const Site::Offset step = site.OneOf<Site::Offset>({Across, Across, -Down});
    const int barred = site.Between(2, 4);
    // The anchor holds the pin itself and the barred cells follow it, three to five cells in all.
    // The scale below counts the barred cells alone.
    if (site.Row() < 1 || site.RowsBelow() < 1 || !site.Claim(site.Line(step, 1 + barred))) return false;
    site.AddObject(LevelKind::Pin, site.Middle({site.Here()}),
                   Json::Object()
                       .Set("r", ToJsonValue(Vec3(0, yaws.at(site.Toward(step)), 0)))
                       .Set("s", ToJsonValue(Vec3(barred, 1, 1))));
    return true;
}

}  // namespace levels
