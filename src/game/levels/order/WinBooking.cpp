/*
 * Stores a win as JSON under one key and counts it later, either directly or from the stored
 * record at start-up. The record's level index guards against counting twice: Advance raises the
 * saved level, so a record left behind no longer matches.
 */
#include "game/levels/order/WinBooking.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelLoopManager.h"

namespace vintral::WinBooking {

void Book(const Win& win) {
    engine::Store::SetString(BookedKey, engine::ToJson(win));
}

void Advance(const Win& win) {
    PlayerData::LevelTryCount.Set(0);
    PlayerData::RainbowFabricTryCount.Set(0);
    PlayerData::LastRemainingLevelPercentageValue.Set(100);
    PlayerData::ConsecutiveWinCount.Add(1);
    PlayerData::Level.Add(1);

    LevelLoopManager::IsInLoop = false;
    // Branches on the win's own copy, since the live flag has just been cleared and says nothing
    // of a win from an earlier run.
    if (win.isInLoop) {
        LevelLoopManager::IncrementLoopPlayCount(win.jsonId);
        PlayerData::CurrentLoopLevelIndex.Set(std::max(PlayerData::CurrentLoopLevelIndex.Get(), 0) + 1);
    } else {
        LevelLoopManager::OnLevelCompleted(win.jsonId);
    }
    LevelLoopManager::SaveRecentPlayedOnLevelCompleted(win.jsonId);
    // As the colour mode would change them: only what moves is written.
    if (win.colorModeControlIndex != PlayerData::CurrentColorModeControlIndex.Get()) {
        PlayerData::CurrentColorModeControlIndex.Set(win.colorModeControlIndex);
    }
    if (win.colorModeIndex != PlayerData::CurrentColorModeIndex.Get()) {
        PlayerData::CurrentColorModeIndex.Set(win.colorModeIndex);
    }
    engine::Store::Delete(BookedKey);
}

void CompleteBookedWin() {
    if (!engine::Store::Has(BookedKey)) return;
    const auto win = engine::TryFromJson<Win>(engine::Store::GetString(BookedKey));
    // A win booked at index 11 counts only while the saved index is still 11; at 12 it has already
    // been counted.
    if (win && win->levelIndex == PlayerData::Level.Get()) {
        engine::Log::Info("[WinBooking] The win of level {} was booked and not yet counted; it is counted now.",
                          win->levelIndex + 1);
        Advance(*win);
    }
    // Also drops a record that does not parse or match, so it is not tried again at the next
    // start.
    engine::Store::Delete(BookedKey);
}

}  // namespace vintral::WinBooking
