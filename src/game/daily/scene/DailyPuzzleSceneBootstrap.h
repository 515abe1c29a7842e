#pragma once

#include "game/Game.h"

namespace vintral {
class GameLoading;
}

namespace vintral::DailyPuzzleSystem {

class DailyPuzzleLevelEditor;
struct DailyPuzzleLevelDatabase;

/// Starts the daily scene: builds the day's board from its level, or goes back to the calendar when there is none.
class DailyPuzzleSceneBootstrap final : public Component {
public:
    static constexpr std::string_view ActivePuzzleDateKey = "DailyPuzzle_ActiveDate";

    void FireDailyJamStartedEvent();
    void InitializeCompletionFromScene();
    void LoadFallback();
    void LoadFallbackScene();
    static std::string FormatLevelId(std::string_view activeDate);

    Ref<DailyPuzzleLevelEditor> levelBuilder;
    const DailyPuzzleLevelDatabase* levelDatabase = nullptr;
    std::string fallbackSceneName;
    Ref<GameLoading> gameLoading;

private:
    void OnStart() override;
};

}  // namespace vintral::DailyPuzzleSystem
