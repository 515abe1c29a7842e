/*
 * Turns a level record into a playable board of knots, handlers, grid and bobbins, and takes it
 * apart again. BuildFromJson leads: it parses and checks the record, clears the old board, copies
 * the settings, makes the knot materials, then builds the knots and the grid and passes the
 * finished picture to DailyPuzzleCompleted. Colour ids index the palette and each material list
 * alike, so the palette check must come before anything is spawned. Knots draw through the GPU
 * service when there is one, and through their own renderers otherwise.
 */
#include "game/daily/builder/DailyPuzzleLevelEditor.h"

#include "engine/json/Record.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/fabrics/KnotModel.h"
#include "game/board/fabrics/StitchMesh.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/levels/DailyPuzzleLevelData.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/rendering/GpuManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr Vec3 BobbinOnCell{0, 0.06f, 0};

// A record that cannot be read becomes a warning and an empty result, so the exception does not
// reach the caller.
std::optional<DailyPuzzleLevelData> ParseLevel(std::string_view json) {
    try {
        return FromJson<DailyPuzzleLevelData>(json, JsonMode::Tolerant);
    } catch (const std::exception& error) {
        Log::Warning("[DailyPuzzleLevelEditor] A daily level cannot be read: {}", error.what());
        return std::nullopt;
    }
}

/// What the finished screen shows: each knot of the record where it stands, seen from above, in its colour.
std::vector<DailyPicture::Stitch> PictureOf(const DailyPuzzleLevelData& level) {
    std::vector<DailyPicture::Stitch> stitches;
    for (const KnotHandlerData& handler : level.knotHandlers) {
        for (const SubColumnData& column : handler.subColumns) {
            for (const KnotData& knot : column.knots) {
                // Indexed without a bounds check, so IsInPalette must have accepted the level
                // first.
                const PaletteColorData& colour = level.palette[static_cast<size_t>(knot.knotId)];
                stitches.push_back({{knot.posX, knot.posZ}, {colour.r, colour.g, colour.b, 1}});
            }
        }
    }
    return stitches;
}

}  // namespace

// The board of a record.

bool DailyPuzzleLevelEditor::IsInPalette(const DailyPuzzleLevelData& level) {
    // Ids count from zero: a palette of four accepts 0 to 3. An empty palette passes only if the
    // level has no knots and no bobbins.
    const int colours = Count(level.palette);
    const auto isColour = [colours](int id) { return id >= 0 && id < colours; };
    for (const KnotHandlerData& handler : level.knotHandlers) {
        for (const SubColumnData& column : handler.subColumns) {
            for (const KnotData& knot : column.knots) {
                if (!isColour(knot.knotId)) return false;
            }
        }
    }
    return std::ranges::all_of(level.gridBobbins,
                               [&](const GridBobbinData& bobbin) { return isColour(bobbin.colorId); });
}

void DailyPuzzleLevelEditor::BuildFromJson(std::string_view json, std::string_view sourceName) {
    // Parsing and the palette check both come before the clearing, so a refused record leaves the
    // present board standing.
    const std::optional<DailyPuzzleLevelData> parsed = ParseLevel(json);
    if (!parsed) return;
    const DailyPuzzleLevelData& level = *parsed;
    // A colour outside the palette would index past the materials; such a file is refused whole.
    if (!IsInPalette(level)) {
        Log::Warning("[DailyPuzzleLevelEditor] {} names a colour outside its palette.", sourceName);
        return;
    }
    ClearKnots();
    ClearGrid();

    knotSpacing = level.knotSpacing;
    gridColumnCount = level.gridColumnCount;
    bobbinKnotCapacity = level.bobbinKnotCapacity;
    gridCellSpacing = level.gridCellSpacing;
    // A scale of zero or less would hide or mirror the knots, so it falls back to 1. This must
    // follow ClearKnots, which resets the scale.
    _resolutionScale = level.knotScale > 0 ? level.knotScale : 1;

    _palette.clear();
    for (const PaletteColorData& colour : level.palette) _palette.push_back({colour.r, colour.g, colour.b, colour.a});
    // Needed before BuildKnots, because SpawnKnot looks up its material here by colour id.
    _knotMaterials = CreatePaletteMaterials(_palette);

    BuildKnots(level);
    BuildGrid(level);
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    if (!level.gridBobbins.empty() && completed) completed->Initialize(Count(level.gridBobbins));
    if (completed) completed->SetPicture(PictureOf(level), level.knotSpacing);
}

void DailyPuzzleLevelEditor::BuildKnots(const DailyPuzzleLevelData& level) {
    _knotRoot = node.AddChild("DailyKnotManager");
    const Ref<DailyKnotManager> manager = _knotRoot->Add<DailyKnotManager>();

    // The record's own grouping into handlers is dropped: all sub-columns go into one list, in
    // order, and are dealt out again by handlerCount.
    std::vector<KnotList> columns;
    for (const KnotHandlerData& handler : level.knotHandlers) {
        for (const SubColumnData& sub : handler.subColumns) {
            KnotList& column = columns.emplace_back();
            for (const KnotData& knot : sub.knots) {
                column.push_back(
                    SpawnKnot(*_knotRoot, {knot.posX, knot.posY, knot.posZ}, _resolutionScale, knot.knotId));
            }
        }
    }
    const int handlers = std::max(1, handlerCount);
    // Rounded up so that no column is left over. Ten columns for four handlers give three each: 0
    // to 2, 3 to 5, 6 to 8, and the last gets column 9 and two empty ones.
    const int perHandler =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(columns.size()) / static_cast<float>(handlers))));
    for (int h = 0; h < handlers; ++h) {
        std::vector<KnotList> own;
        for (int c = h * perHandler; c < h * perHandler + perHandler; ++c) {
            // Empty lists fill up the last groups, so each handler is given the same number of
            // columns.
            own.push_back(HasIndex(columns, c) ? columns[c] : KnotList{});
        }
        MakeHandler(h, own, level.knotSpacing);
    }
    // Must wait until all handlers exist, since it is called once for the whole board.
    manager->RebuildHandlers();
    PlaceKnotRoot();
}

void DailyPuzzleLevelEditor::BuildGrid(const DailyPuzzleLevelData& level) {
    Node& gridRoot =
        node.AddChild("DailyGridManager", {level.gridManagerPosX, level.gridManagerPosY, level.gridManagerPosZ});
    _gridManager = gridRoot.Add<DailyGridManager>();
    // With no rows or no columns the manager still exists but has no cells, and HasGrid answers
    // false.
    if (level.gridRows >= 1 && level.gridColumns >= 1) {
        _gridManager->CreateGrid(level.gridRows, level.gridColumns, level.gridCellSpacing);
        if (!level.gridBobbins.empty()) {
            _bobbinMaterials = CreateBobbinPaletteMaterials(_palette);
            _ropeMaterials = CreateRopePaletteMaterials(_palette);
            for (const GridBobbinData& bobbin : level.gridBobbins) {
                PlaceBobbin(bobbin.cellX, bobbin.cellY, bobbin.colorId, bobbin.knotCapacity);
            }
        }
        // Comes after the last bobbin is placed, so that the front is worked out from the full
        // grid.
        _gridManager->UpdateFrontBobbins();
    }
}

Ref<Knot> DailyPuzzleLevelEditor::SpawnKnot(Node& parent, Vec3 localPosition, float scale, int colorId) {
    const Ref<Knot> knot = Knot::Build(parent);
    knot->node.SetLocalPosition(localPosition).SetLocalScale(scale);
    knot->SetKnotId(colorId);
    SetupMeshRenderer(*knot, _knotMaterials.at(colorId));
    // ClearKnots works from this list, so a knot missing from it would not have its GPU instance
    // removed.
    _spawnedKnots.push_back(knot);
    return knot;
}

void DailyPuzzleLevelEditor::MakeHandler(int index, const std::vector<KnotList>& columns, float spacing) {
    // A group without knots gets no node, so handler numbers may have gaps.
    const bool hasKnots = std::ranges::any_of(columns, [](const KnotList& column) { return !column.empty(); });
    if (!hasKnots) return;
    Node& handlerNode = _knotRoot->AddChild(fmt::format("DailyKnotHandler_{0}", index));
    for (const KnotList& column : columns) {
        // Knots keep their local positions under the new parent. The handler node sits at the
        // root's origin, so they stay where the record put them.
        for (const Ref<Knot>& knot : column) knot->node.SetParent(handlerNode, false);
    }
    handlerNode.Add<DailyKnotHandler>().Initialize(columns, spacing);
}

void DailyPuzzleLevelEditor::PlaceKnotRoot() {
    _knotRoot->SetLocalScale(KnotRootScale).SetLocalPosition(KnotRootPosition).SetLocalEuler(KnotRootEuler);
}

void DailyPuzzleLevelEditor::PlaceBobbin(int x, int y, int colorId, int capacity) {
    const Ref<DailyGridCell> cell = _gridManager->GetCell(x, y);
    // A bobbin whose cell does not exist is skipped, and the rest of the level is still built.
    if (!cell) return;
    const Ref<DailyBobbinParent> bobbin = DailyBobbinParent::Build(cell->node);
    bobbin->node.SetLocalPosition(BobbinOnCell);
    bobbin->Init(colorId, capacity, _bobbinMaterials.at(colorId), _ropeMaterials.at(colorId));
    // Cell and bobbin point at each other; both links must be set together.
    cell->SetBobbinParent(bobbin);
    bobbin->SetCurrentCell(cell);
}

bool DailyPuzzleLevelEditor::HasLevelInScene() const {
    return node.GetInChildren<DailyKnotHandler>(Inactive::Include) ||
           node.GetInChildren<DailyGridManager>(Inactive::Include);
}

int DailyPuzzleLevelEditor::CountSceneBobbins() const {
    return Count(node.GetAllInChildren<DailyBobbinParent>(Inactive::Include));
}

// Moves knots that draw themselves over to instancing. Each one's own renderer is switched off
// first, or the knot would be drawn twice; knots without a renderer are passed over.
void DailyPuzzleLevelEditor::ConvertSceneKnotsToGpuRendering() {
    if (!GpuManager::Instance()) return;
    for (const Ref<Knot>& knot : node.GetAllInChildren<Knot>(Inactive::Include)) {
        const Ref<MeshRenderer> own = knot->node.Get<MeshRenderer>();
        if (!own) continue;
        own->SetEnabled(false);
        GpuManager::Instance()->GetGPUInstancing()->AddInstance(own->mesh, own->GetMaterial(), knot->node);
    }
}

// Materials, one per colour of the palette.

std::vector<Material> DailyPuzzleLevelEditor::CreatePaletteMaterials(const std::vector<Color>& palette) {
    std::vector<Material> made;
    // Alpha is forced to 1 in all three material lists, so a record cannot make see-through knots,
    // bobbins or ropes.
    for (const Color& colour : palette) made.push_back(Material::Matte(colour.WithAlpha(1)));
    return made;
}

std::vector<Material> DailyPuzzleLevelEditor::CreateBobbinPaletteMaterials(const std::vector<Color>& palette) {
    std::vector<Material> made;
    for (const Color& colour : palette) made.push_back(Material::Plastic(colour.WithAlpha(1)));
    return made;
}

std::vector<Material> DailyPuzzleLevelEditor::CreateRopePaletteMaterials(const std::vector<Color>& palette) {
    std::vector<Material> made;
    for (const Color& colour : palette) {
        Material yarn = Material::Yarn(colour.WithAlpha(1));
        yarn.relief = 0.45f;
        made.push_back(yarn);
    }
    return made;
}

void DailyPuzzleLevelEditor::SetupMeshRenderer(Knot& knot, const Material& material) {
    const Ref<KnotModel> model = knot.GetKnotModel();
    if (GpuManager::Instance()) {
        model->SetMaterial(material);
        return;
    }
    // Without the instancing service, as under the level tool, each knot draws itself.
    if (const Ref<MeshRenderer> own = knot.node.Get<MeshRenderer>()) {
        // Reuses a renderer that is already there, so that a knot does not end up with two.
        own->materials = {material};
    } else {
        knot.node.Add<MeshRenderer>(StitchMesh(), material);
    }
}

// Taking a board apart.

void DailyPuzzleLevelEditor::ClearKnots() {
    for (auto knot = _spawnedKnots.rbegin(); knot != _spawnedKnots.rend(); ++knot) {
        if (!*knot) continue;
        // The instance goes while the knot still exists; once the node is destroyed, there is
        // nothing left to call this on.
        if (GpuManager::Instance()) (*knot)->RemoveGpu();
        (*knot)->node.DestroyNow();
    }
    _spawnedKnots.clear();
    _knotMaterials.clear();
    _knotAt.clear();
    // The root goes after the knots, and takes the handlers and the DailyKnotManager on it along.
    if (_knotRoot) _knotRoot->DestroyNow();
    _knotRoot = nullptr;
    _cachedData.reset();
    _resolutionScale = 1;
}

// The grid's node takes its cells and their bobbins with it, so only the manager reference and the
// lists need resetting.
void DailyPuzzleLevelEditor::ClearGrid() {
    if (_gridManager) _gridManager->node.DestroyNow();
    _gridManager = nullptr;
    _bobbinMaterials.clear();
    _ropeMaterials.clear();
    _bobbinDistribution.clear();
}

void DailyPuzzleLevelEditor::Clear() {
    ClearKnots();
    ClearGrid();
}

Ref<DailySlotManager> DailyPuzzleLevelEditor::SlotManager() const {
    // The slot row is not built here, so it is looked up in the scenes on each call.
    return Scenes::Find<DailySlotManager>();
}

bool DailyPuzzleLevelEditor::HasGrid() const {
    return _gridManager && _gridManager->CellCount() > 0;
}

}  // namespace vintral::DailyPuzzleSystem
