#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/Game.h"

namespace vintral {
class GameLoading;
}

/// What every screen of the daily scene shares: the day being played, its analytics events and the way back.
namespace vintral::DailyPuzzleSystem {

/// The scene that every way out of the daily puzzle loads: the game scene, where the calendar is.
inline constexpr std::string_view GameSceneName = "GameScene";
inline constexpr std::string_view DailySceneName = "DailyPuzzleScene";
/// Before a scene change, the splash covers the screen for this long.
inline constexpr float SceneChangeDelay = 0.5f;

/// "2025-11-07" gives "november_7"; an empty text gives an empty one, and one that is not a date is kept as it is.
std::string FormatLevelId(std::string_view activeDate);
/// The stored day being played, as text.
std::string ActiveDateText();
std::optional<DateTime> ActiveDate();
/// With "type" and the day's "level_id".
void SendDailyEvent(std::string_view name);

/// Every way back: the home screen hears that it comes from the daily puzzle, the splash covers the screen, and the
/// scene loads half a second later, owned by `owner`.
void LeaveForScene(Component& owner, const Ref<GameLoading>& cover, std::string sceneName);
/// Whether the day was entered through a rewarded advert rather than its free play.
bool WasEnteredWithRewarded();

}  // namespace vintral::DailyPuzzleSystem
