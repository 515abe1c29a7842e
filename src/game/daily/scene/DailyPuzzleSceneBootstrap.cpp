/*
 * Decides what is played when the daily scene starts. A level already standing in the scene is
 * used first; otherwise the stored active date picks one from the database, and the editor builds
 * it under its day key. A missing builder, date or level, or a build that leaves nothing in the
 * scene, leads to `LoadFallback`. The start event and the haptic come before these checks, so they
 * happen even when the scene is left at once.
 */
#include "game/daily/scene/DailyPuzzleSceneBootstrap.h"

#include "game/daily/board/DailyFeedback.h"
#include "game/daily/builder/DailyPuzzleLevelEditor.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/startup/GameLoading.h"

namespace vintral::DailyPuzzleSystem {

void DailyPuzzleSceneBootstrap::OnStart() {
    FireDailyJamStartedEvent();
    PlayDailyHaptic(&HapticManager::PlaySuccess);
    if (gameLoading) gameLoading->CloseForDailyPuzzle();
    if (!levelBuilder) {
        LoadFallback();
        return;
    }
    if (levelBuilder->HasLevelInScene()) {
        InitializeCompletionFromScene();
        levelBuilder->ConvertSceneKnotsToGpuRendering();
        return;
    }
    const std::optional<DateTime> date = ActiveDate();
    // A level exists only if both the database and the date do, which is why `*date` can be read
    // again below.
    const LevelText level = levelDatabase && date ? levelDatabase->GetLevelForDate(*date) : std::nullopt;
    if (level) {
        levelBuilder->BuildFromJson(*level, DailyPuzzleProgress::DayKey(*date));
        if (levelBuilder->HasLevelInScene()) return;
    }
    LoadFallback();
}

void DailyPuzzleSceneBootstrap::FireDailyJamStartedEvent() {
    SendDailyEvent("dailyjam_started");
}

void DailyPuzzleSceneBootstrap::InitializeCompletionFromScene() {
    const int count = levelBuilder->CountSceneBobbins();
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    if (count > 0 && completed) completed->Initialize(count);
}

void DailyPuzzleSceneBootstrap::LoadFallback() {
    // With no fallback named, the player stays in the scene.
    if (fallbackSceneName.empty()) return;
    LeaveForScene(*this, gameLoading, fallbackSceneName);
}

void DailyPuzzleSceneBootstrap::LoadFallbackScene() {
    Scenes::Load(fallbackSceneName);
}

std::string DailyPuzzleSceneBootstrap::FormatLevelId(std::string_view activeDate) {
    return DailyPuzzleSystem::FormatLevelId(activeDate);
}

}  // namespace vintral::DailyPuzzleSystem
