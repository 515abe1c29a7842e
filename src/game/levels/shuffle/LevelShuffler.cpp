/*
 * Changes the look of a level from a seed. It collects the colours found on the fabrics, swaps
 * them among themselves by a single mapping for fabrics, cells and bobbins alike, and then
 * exchanges the places of the fabrics. For ShuffleKnotsInRow it also trades whole blocks between
 * fabrics at equal depth. The steps draw from one seeded random sequence, so their order and
 * number of draws are part of the result.
 */
#include "game/levels/shuffle/LevelShuffler.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

namespace vintral {
namespace {

using Mapping = LevelShuffler::Mapping;

/// A colour that is on no fabric stays as it is.
template <class ColorId>
ColorId Mapped(const Mapping& mapping, ColorId color) {
    return static_cast<ColorId>(mapping.GetOr(static_cast<int>(color), static_cast<int>(color)));
}

template <class ColorId>
void MapAll(const Mapping& mapping, std::vector<ColorId>& colors) {
    for (ColorId& color : colors) color = Mapped(mapping, color);
}

// Covers the knots that exist and also the rows described in the garage records, so that both
// follow the same mapping.
void Recolor(KnotHandler& fabric, const Mapping& mapping) {
    for (const Ref<Knot>& knot : fabric.GetKnots()) {
        knot->ChangeIdAndMaterial(Mapped(mapping, knot->GetKnotId()), false);
    }
    for (fabric::GarageModeControl& garage : fabric.GetData()->garageModeControls) {
        for (fabric::KnotControl& rows : garage.knotControls) rows.bobbinColor = Mapped(mapping, rows.bobbinColor);
    }
}

void Recolor(GridCell& cell, const Mapping& mapping) {
    // An empty cell keeps NoColor, but its pipe, box, hatch and double colours are still mapped
    // below. The id and bobbinColor must change together.
    if (cell.GetBobbinId() != NoColor) {
        cell.SetBobbinId(Mapped(mapping, cell.GetBobbinId()));
        cell.bobbinColor = static_cast<BobbinColor>(cell.GetBobbinId());
    }
    MapAll(mapping, cell.pipeModeColors);
    MapAll(mapping, cell.wickerBoxMode.bobbinColors);
    MapAll(mapping, cell.hatchMode.bobbinColors);
    if (cell.doubleBobbinMode.isActive) {
        cell.doubleBobbinMode.bobbinColor = Mapped(mapping, cell.doubleBobbinMode.bobbinColor);
    }
}

/// Brushes and switchers wear the colours of bobbins.
void RefreshMarkers(const GridCell& cell) {
    const auto brush = cell.node.GetInChildren<PaintbrushParent>(Inactive::Include);
    if (brush && cell.paintedBobbinMode.isActive) brush->ChangeMaterial(cell.bobbinParent);
    if (const auto switcher = cell.node.GetInChildren<BobbinColorSwitcher>(Inactive::Include)) switcher->SetColor();
}

}  // namespace

LevelShuffler::LevelShuffler(LevelShuffleType type, Ref<GridManager> gridManager,
                             std::vector<Ref<KnotHandler>> knotHandlers, int seed)
    : type(type), gridManager(gridManager), knotHandlers(std::move(knotHandlers)), seed(seed) {}

// Seed 0 leaves before the random generator is seeded or anything is changed. Otherwise colours
// are collected first, since the mapping is made from them, and the blocks are traded last, so
// they carry the colours already mapped.
void LevelShuffler::Shuffle() {
    Log::Info("Shuffle initiated with seed: {} and type: {}", seed, EnumName(type));
    if (seed == 0) return;
    Log::Info("Shuffle started");
    Random::Seed(seed);
    CollectColors();
    ShuffleBasic();
    if (type == LevelShuffleType::ShuffleKnotsInRow) ShuffleKnotsInRow();
}

// Gathers each colour once, including those of rows in garages. A colour missed here would stay as
// it is while others are mapped, and two colours could merge into one.
void LevelShuffler::CollectColors() {
    for (const Ref<KnotHandler>& handler : knotHandlers) {
        const KnotHandlerData& record = *handler->GetData();
        for (const int id : record.knotIds) AddUnique(bobbinIds, id);
        for (const fabric::GarageModeControl& garage : record.garageModeControls) {
            for (const fabric::KnotControl& rows : garage.knotControls) {
                AddUnique(bobbinIds, static_cast<int>(rows.bobbinColor));
            }
        }
    }
}

void LevelShuffler::ShuffleBasic() {
    ShuffleGrid();
    ShuffleKnotHandlersOrder();
}

// Gives each distinct colour one draw, sorts the colours by draw and pairs the two orders. Colours
// 2, 5, 7 with draws 0.8, 0.1, 0.5 sort to 5, 7, 2, so 2 becomes 5, 5 becomes 7 and 7 becomes 2.
// The result is one to one, so no two colours merge, though a colour may map to itself.
Mapping LevelShuffler::CreateMapping(const std::vector<int>& input) {
    OrderedMap<int, float> draws;
    for (const int color : input) {
        // A repeated colour must not draw again, as that would shift the random sequence for
        // whatever follows.
        if (!draws.contains(color)) draws[color] = Random::Value();
    }
    std::vector<std::pair<int, float>> targets(draws.begin(), draws.end());
    SortBy(targets, [](const auto& target) { return target.second; });

    Mapping mapping;
    auto target = targets.begin();
    for (const auto& [color, draw] : draws) mapping[color] = (target++)->first;
    return mapping;
}

void LevelShuffler::ShuffleGrid() {
    // Made once and shared, so that bobbins and fabrics that matched before still match.
    const Mapping mapping = CreateMapping(bobbinIds);
    for (const Ref<KnotHandler>& handler : knotHandlers) Recolor(*handler, mapping);

    const auto cells = gridManager->node.GetAllInChildren<GridCell>(Inactive::Include);
    for (const Ref<GridCell>& cell : cells) Recolor(*cell, mapping);
    // Every one, wherever it waits: in a pipe, a box or a hatch, inside a double or under a layered one.
    for (const Ref<BobbinParent>& bobbin : Scenes::FindAll<BobbinParent>(Inactive::Include)) {
        bobbin->SetIdAndMaterial(Mapped(mapping, bobbin->GetBobbinId()), false);
    }
    // Comes after all the bobbins have been recoloured, because the markers take their colours
    // from them.
    for (const Ref<GridCell>& cell : cells) RefreshMarkers(*cell);
}

void LevelShuffler::ShuffleKnotHandlersOrder() {
    // Recorded before the fabrics move, since LevelDesign looks up the rows that carry keys by the
    // stored order.
    KnotManager::Instance()->KeepStoredOrder(knotHandlers);
    std::vector<Vec3> places;
    places.reserve(knotHandlers.size());
    for (const Ref<KnotHandler>& handler : knotHandlers) places.push_back(handler->node.Position());
    Random::Shuffle(places);
    // Only positions are exchanged. The list keeps its order, so index i still means the same
    // fabric in later steps.
    for (int i = 0; i < Count(places); ++i) knotHandlers[i]->node.SetPosition(places[i]);
}

void LevelShuffler::ShuffleKnotsInRow() {
    constexpr int Block = KnotsParent::KnotsInBlock;
    std::vector<std::vector<int>> blockColors;
    for (const Ref<KnotHandler>& handler : knotHandlers) {
        const KnotList& knots = handler->GetKnots();
        std::vector<int>& colors = blockColors.emplace_back();
        // One colour stands for each block, read from its first knot.
        for (int k = 0; k < Count(knots); k += Block) colors.push_back(knots[k]->GetKnotId());
    }
    ShuffleSameIndices(blockColors);
    for (int h = 0; h < Count(knotHandlers); ++h) {
        const KnotList& knots = knotHandlers[h]->GetKnots();
        // Dividing by the block size spreads the traded colour over all the knots of its block.
        for (int k = 0; k < Count(knots); ++k) knots[k]->ChangeIdAndMaterial(blockColors[h][k / Block], false);
    }
}

// Shuffles the first items of all lists among themselves, then the second items, and so on; each
// list keeps its length. For {1, 2, 3}, {4, 5} and {6}, it mixes 1, 4, 6, then 2, 5, and stops at
// 3, which has no partner.
void LevelShuffler::ShuffleSameIndices(std::vector<std::vector<int>>& lists) {
    for (int position = 0;; ++position) {
        std::vector<int> items;
        for (const std::vector<int>& list : lists) {
            if (HasIndex(list, position)) items.push_back(list[position]);
        }
        // Stopping is final: a list that reaches a later position also reaches this one, so later
        // positions cannot hold more items.
        if (Count(items) < 2) return;
        Random::Shuffle(items);
        auto item = items.begin();
        for (std::vector<int>& list : lists) {
            // Visits the lists in the same order and with the same test as the gathering loop, so
            // the iterator hands out exactly the items collected.
            if (HasIndex(list, position)) list[position] = *item++;
        }
    }
}

}  // namespace vintral
