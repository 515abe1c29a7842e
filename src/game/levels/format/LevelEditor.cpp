/*
 * Turns a level file into a playable scene. The file is read and checked first, then its records
 * are built under a new root in an order that suits their dependencies. Two delayed steps follow:
 * one arranges the fabrics and applies the difficulty, the other reveals the level. The level,
 * grid and touch managers must exist by then, as they are used without a check.
 */
#include "game/levels/format/LevelEditor.h"

#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/TouchManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/rendering/LagManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/format/LevelController.h"
#include "game/levels/format/LevelJsonData.h"
#include "game/levels/format/LevelKinds.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

/// The fabrics register themselves on their first frame, and are put in order after that.
constexpr float InitDelay = 0.2f;
// Longer than InitDelay, so the fabrics are in order before the player sees them.
constexpr float RevealDelay = 1;
/// Before the very first level the effects are warmed up behind the loading cover.
constexpr float WarmUpSeconds = 1.1f;

using Objects = LevelJsonData::Objects;

// Filters a copy of the list, so the level keeps its records and their order.
Objects OfKind(const LevelJsonData& level, LevelKind::Id kind) {
    Objects found = level.allObjects;
    std::erase_if(found, [&](const Ref<LevelObjectData>& record) { return record->oId != kind; });
    return found;
}

/// Throws JsonError unless the level has something to tap and something to win.
void RequirePlayable(const LevelJsonData& level) {
    const Objects grids = OfKind(level, LevelKind::Grid);
    // Exactly one grid is needed, since the build order and the size check both count on it.
    if (Count(grids) != 1) throw JsonError(fmt::format("it has {} grids", Count(grids)));
    const Ref<GridManagerData> grid = grids.front().As<GridManagerData>();
    if (!grid->HasUsableSize()) throw JsonError(fmt::format("its grid is {} x {}", grid->gridWidth, grid->gridHeight));
    const auto isUsable = [](const Ref<LevelObjectData>& fabric) {
        return fabric.As<KnotHandlerData>()->HasUsableSize();
    };
    // One fabric of usable size is enough; others without one do not reject the level.
    if (std::ranges::none_of(OfKind(level, LevelKind::Fabric), isUsable)) throw JsonError("it has no fabric");
}

/// File order, except that everything else needs the grid, and the fabrics' parent needs every fabric.
Objects InBuildOrder(const LevelJsonData& level) {
    // Records in the order fabric, parent, grid, obstacle are built as grid, fabric, obstacle,
    // parent.
    Objects order = OfKind(level, LevelKind::Grid);
    for (const Ref<LevelObjectData>& record : level.allObjects) {
        if (record->oId != LevelKind::Grid && record->oId != LevelKind::FabricsParent) order.push_back(record);
    }
    if (const Objects parents = OfKind(level, LevelKind::FabricsParent); !parents.empty()) {
        // If the file holds several fabrics' parents, the last one is built and the others are
        // left out.
        order.push_back(parents.back());
    }
    return order;
}

/// The footage build can play one of its showcase levels in place of the player's, whatever the player's progress.
bool IsShowcaseChosen() {
    return LocalRemoteManager::Instance()->isSpecialEditorBuild && Prefs::GetInt("SpecialLevelState") == 1;
}

LevelFile ChosenShowcase() {
    // A stored number outside the footage levels is brought to the nearest valid one.
    return LevelFile::Footage(std::clamp(Prefs::GetInt("SpecialLevelNumber"), 0, LevelFile::FootageCount - 1));
}

}  // namespace

// Returns null for a level that cannot be read or played, before any node is made or the level
// manager is changed. A chosen showcase takes the place of the file passed in.
Ref<LevelController> LevelEditor::Generate(const LevelFile& levelJSON) {
    const bool isShowcase = IsShowcaseChosen();
    const LevelFile file = isShowcase ? ChosenShowcase() : levelJSON;
    LevelJsonData level;
    try {
        level.Read(file);
        RequirePlayable(level);
    } catch (const JsonError& error) {
        Log::Error("[LevelEditor] {} cannot be played: {}", file.name, error.what());
        return nullptr;
    }

    Node& root = Node::Create(fmt::format("Level {}", level.level_id));
    LevelController& controller = root.Add<LevelController>();
    controller.level_id = level.level_id;
    controller.export_name = root.name;
    LevelManager& levels = *LevelManager::Instance();
    // Set before the objects are built, because they may ask the level manager about the level in
    // play.
    levels.SetCurrentJsonId(level.level_id);
    levels.isShowcaseInPlay = isShowcase;
    Generate(level, root);
    if (const auto screens = UserInterface::Instance()) {
        screens->jsonIdText->SetText(fmt::format("JSON: {}", level.level_id));
    }
    return controller;
}

void LevelEditor::Generate(const LevelJsonData& level, Node& root) {
    for (const Ref<LevelObjectData>& record : InBuildOrder(level)) {
        const Ref<LevelObjectData> object = LevelKind::Find(record->oId)->build(root);
        object->oId = record->oId;
        // The record is the data that was read; the object is its counterpart in the scene, which
        // takes its values from it.
        object->Apply(*record);
    }
    // These run after the loop, when the grid and the other objects are in place.
    LevelManager::Instance()->CameraControl();
    GridManager::Instance()->SortListAndInitGridCells();
    TouchManager::Instance()->WaitForObstacles();
    CallAfter(InitDelay, &LevelEditor::LevelInitControl);
    CallAfter(RevealDelay, &LevelEditor::ShowLevel);
}

void LevelEditor::LevelInitControl() {
    // A level under test skips the sorting, the parents' step and the random rainbow fabric; the
    // difficulty step still runs.
    if (!IsLevelTestMode()) {
        KnotManager& fabrics = *KnotManager::Instance();
        fabrics.SortList();
        fabrics.KnotsParentsControl();
        fabrics.GenerateRandomRainbowFabric();
    }
    MaterialManager::Instance()->DifficultyLevelControl();
}

void LevelEditor::ShowLevel() {
    const Ref<LagManager> warmUp = LagManager::Instance();
    if (warmUp) warmUp->StartSessionLagControl();
    // At player level 0 the reveal waits for the warm-up, so it comes about 1 + 1.1 = 2.1 s after
    // the build instead of 1 s.
    if (PlayerData::Level.Get() != 0) {
        ShowLevelInvoke();
        return;
    }
    if (warmUp) warmUp->StartLagControl();
    CallAfter(WarmUpSeconds, &LevelEditor::ShowLevelInvoke);
}

void LevelEditor::ShowLevelInvoke() {
    // With a user interface the reveal is left to it; without one, touch updates are turned on
    // directly.
    if (const auto screens = UserInterface::Instance()) return screens->ShowLevel();
    TouchManager::Instance()->SetShouldUpdateWork(true);
}

// Rebuilds the lookup from scratch. If two files share an id the later one wins, and a file
// without a readable id is skipped with a warning.
void LevelEditor::BuildLevelDictionary() {
    LevelDictionary.clear();
    for (const LevelFile& file : AllLevels) {
        if (const std::optional<int> id = file.LevelId()) {
            LevelDictionary[*id] = file;
        } else {
            Log::Warning("Failed to parse level_id from " + file.name);
        }
    }
}

}  // namespace vintral
