// Laying out a level from a picture, for the level tool, which writes the record from what this builds.

#include "engine/core/Random.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/builder/DailyPuzzleLevelEditor.h"

namespace vintral::DailyPuzzleSystem {

// Generate uses only whether a problem came back and drops the text. It clears the old knots
// before asking, so settings that fail here leave the builder without knots.
std::optional<std::string> DailyPuzzleLevelEditor::Validate() const {
    if (!sourcePixelArt) return "sourcePixelArt atanmamis!";
    if (!hasKnotPrefab) return "knotPrefab atanmamis!";
    if (!hasMaterials) return "baseKnotMaterial atanmamis!";
    return std::nullopt;
}

std::optional<std::string> DailyPuzzleLevelEditor::ValidateGrid() const {
    if (!sourcePixelArt) return "sourcePixelArt atanmamis!";
    if (!hasMaterials) return "baseBobbinMaterial atanmamis!";
    if (gridColumnCount <= 0) return "gridColumnCount 0'dan buyuk olmali!";
    if (bobbinKnotCapacity <= 0) return "bobbinKnotCapacity 0'dan buyuk olmali!";
    return std::nullopt;
}

float DailyPuzzleLevelEditor::CalculateResolutionScale(int width, int height) const {
    const int larger = std::max(width, height);
    if (larger < 1) return 1;
    const int reference = referenceResolution < 1 ? 25 : referenceResolution;
    return float(reference) / float(larger);
}

// Sets the cached picture and its scale together, since the spawning code reads both. The pointer
// leads into `_cachedData`, so the next read changes what it shows.
const PixelArtData* DailyPuzzleLevelEditor::ReadTexture() {
    if (!sourcePixelArt) return nullptr;
    _cachedData = PixelArtReader::Read(*sourcePixelArt);
    _resolutionScale = CalculateResolutionScale(_cachedData->Width, _cachedData->Height);
    return &*_cachedData;
}

// The order matters: the read sets the scale that spaces the knots, and SpawnKnots fills
// `_knotAt`, from which the grouping then takes its columns.
void DailyPuzzleLevelEditor::Generate() {
    ClearKnots();
    if (Validate()) return;
    ReadTexture();
    _palette = _cachedData->Palette;
    _knotMaterials = CreatePaletteMaterials(_palette);
    SpawnKnots(*_cachedData);
    GroupKnotsIntoHandlers(*_cachedData);
}

void DailyPuzzleLevelEditor::GenerateFromJson() {
    if (levelJsonAsset) BuildFromJson(*levelJsonAsset, "levelJsonAsset");
}

void DailyPuzzleLevelEditor::SpawnKnots(const PixelArtData& data) {
    _knotAt.clear();
    const float a = knotSpacing * _resolutionScale;
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            const int id = data.GetColorId(x, y);
            // An id of -1 is an empty pixel. It gets no entry in `_knotAt`, so its column simply
            // comes out shorter.
            if (id == -1) continue;
            // Centres the picture on the builder: five columns at a step of 0.2 run from -0.4 to
            // 0.4.
            const Vec3 place{a * float(x) - a * float(data.Width - 1) / 2, 0,
                             a * float(y) - a * float(data.Height - 1) / 2};
            _knotAt[{x, y}] = SpawnKnot(node, place, _resolutionScale, id);
        }
    }
}

void DailyPuzzleLevelEditor::GroupKnotsIntoHandlers(const PixelArtData& data) {
    const int handlers = std::max(1, handlerCount);
    // Rounds up so that no column is left over. A width of 12 for 5 handlers gives 3 columns each:
    // the first four handlers take columns 0 to 11, and the fifth gets three empty ones.
    const int perHandler =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(data.Width) / static_cast<float>(handlers))));
    _knotRoot = node.AddChild("DailyKnotManager");
    const Ref<DailyKnotManager> manager = _knotRoot->Add<DailyKnotManager>();
    for (int h = 0; h < handlers; ++h) {
        std::vector<KnotList> columns;
        for (int x = h * perHandler; x < h * perHandler + perHandler; ++x) {
            KnotList& column = columns.emplace_back();
            // The width is tested here and not in the loop above, so a column past the picture's
            // edge still joins the list, only empty, and each handler gets the same number of
            // columns.
            for (int y = 0; x < data.Width && y < data.Height; ++y) {
                if (const auto knot = _knotAt.find({x, y}); knot != _knotAt.end()) column.push_back(knot->second);
            }
        }
        MakeHandler(h, columns, knotSpacing * _resolutionScale);
    }
    manager->RebuildHandlers();
    PlaceKnotRoot();
}

// Seventy knots at a capacity of 30 give bobbins of 30, 30 and 10, so the capacities of a colour
// add up to its knots exactly. The map is ordered by colour id, which leaves the bobbins of one
// colour next to each other until they are shuffled.
std::vector<BobbinDistributionEntry> DailyPuzzleLevelEditor::CalculateBobbinDistributionFromCounts(
    const std::map<int, int>& knotCounts, int capacity) {
    std::vector<BobbinDistributionEntry> entries;
    if (capacity < 1) return entries;
    for (const auto& [colorId, count] : knotCounts) {
        if (count < 1) continue;
        for (int full = 0; full < count / capacity; ++full) entries.push_back({colorId, capacity});
        if (count % capacity >= 1) entries.push_back({colorId, count % capacity});
    }
    return entries;
}

void DailyPuzzleLevelEditor::GenerateGrid() {
    if (const std::optional<std::string> problem = ValidateGrid()) {
        Log::Warning("[DailyPuzzleLevelEditor] {}", *problem);
        return;
    }
    // Comes after the check, so bad settings leave the present grid standing.
    ClearGrid();
    std::map<int, int> counts;
    for (const Ref<Knot>& knot : _spawnedKnots) {
        // Counts the knots that are in the scene now, not the picture's pixels, so knots that are
        // gone or switched off get no bobbin capacity.
        if (knot && knot->node.IsActive()) ++counts[knot->GetKnotId()];
    }
    if (counts.empty()) return;
    if (!_cachedData && !ReadTexture()) return;
    _bobbinDistribution = CalculateBobbinDistributionFromCounts(counts, bobbinKnotCapacity);
    if (_bobbinDistribution.empty()) return;

    Node& gridRoot = node.AddChild("DailyGridManager", GeneratedGridPosition);
    _gridManager = gridRoot.Add<DailyGridManager>();
    const int entries = Count(_bobbinDistribution);
    // Division rounded up: 12 bobbins in 5 columns need (12 + 4) / 5 = 3 rows.
    const int rows = (entries + gridColumnCount - 1) / gridColumnCount;
    _gridManager->CreateGrid(rows, gridColumnCount, gridCellSpacing);
    _bobbinMaterials = CreateBobbinPaletteMaterials(_cachedData->Palette);
    _ropeMaterials = CreateRopePaletteMaterials(_cachedData->Palette);
    int next = 0;
    // Fills from the highest row down, so a row that is not full ends up at y = 0. Twelve bobbins
    // in 5 columns fill rows 2 and 1 and put two in row 0.
    for (int y = rows - 1; y >= 0 && next < entries; --y) {
        for (int x = 0; x < gridColumnCount && next < entries; ++x, ++next) {
            PlaceBobbin(x, y, _bobbinDistribution[next].ColorId, _bobbinDistribution[next].Capacity);
        }
    }
    _gridManager->UpdateFrontBobbins();
}

// Deals the bobbins out anew among the cells that already hold one. Empty cells stay empty, and so
// do cells whose bobbin is inactive stay as they are.
void DailyPuzzleLevelEditor::ShuffleBobbins() {
    std::vector<Ref<DailyGridCell>> cells;
    std::vector<Ref<DailyBobbinParent>> bobbins;
    for (const Ref<DailyGridCell>& cell : node.GetAllInChildren<DailyGridCell>()) {
        const Ref<DailyBobbinParent> bobbin = cell->BobbinParent();
        if (!bobbin || !bobbin->node.IsActive()) continue;
        cells.push_back(cell);
        bobbins.push_back(bobbin);
    }
    if (bobbins.size() < 2) return;
    // Fisher-Yates from the back: with n places still open, one is drawn and swapped into place n
    // - 1, which later steps leave alone.
    for (int n = Count(bobbins); n >= 2; --n) std::swap(bobbins[Random::Range(0, n)], bobbins[n - 1]);
    // Empties the cells in a pass of their own, so that no bobbin belongs to two cells while they
    // are refilled.
    for (const Ref<DailyGridCell>& cell : cells) cell->ClearBobbin();
    for (size_t k = 0; k < cells.size(); ++k) {
        // Cell, bobbin and node tree each record who sits where, so the three have to change
        // together.
        cells[k]->SetBobbinParent(bobbins[k]);
        bobbins[k]->SetCurrentCell(cells[k]);
        bobbins[k]->node.SetParent(cells[k]->node, false);
        bobbins[k]->node.SetLocalPosition({0, 0.06f, 0});
    }
}

}  // namespace vintral::DailyPuzzleSystem
