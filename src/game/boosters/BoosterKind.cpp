/*
 * Ties each booster id to its analytics names and saved values, and grants uses whether or not a
 * bar exists. Grant goes through the bar's button when it can, and otherwise does the same sum on
 * the saved count.
 */
#include "game/boosters/BoosterKind.h"

#include <array>

#include "engine/core/Saturating.h"
#include "engine/store/Store.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

using namespace PlayerData;

// Of uses the id as the index, so the rows must stay in id order: Scissors 0, BobbinsUp 1, Shuffle
// 2.
constexpr std::array<BoosterKind, BoosterId::Count> Kinds{{
    {BoosterId::Scissors, "scissors", "Scissors", "FreeScissors", ScissorsBoosterUses, ScissorsBoosterUnlockState},
    {BoosterId::BobbinsUp, "bobbins_up", "BobbinsUp", "FreeBobbinsUp", BobbinsUpBoosterUses,
     BobbinsUpBoosterUnlockState},
    {BoosterId::Shuffle, "shuffle", "Shuffle", "FreeShuffle", ShuffleBoosterUses, ShuffleBoosterUnlockState},
}};

}  // namespace

const BoosterKind& BoosterKind::Of(int boosterID) {
    return Kinds.at(boosterID);
}

int BoosterKind::SavedUses(int fallback) const {
    // Asking for the key tells a saved 0 from no save at all: the first gives 0, the second the
    // fallback.
    return Store::Has(uses.key) ? uses.Get() : fallback;
}

void BoosterKind::SendTransaction(int amount, int balance, std::string_view source) const {
    AnalyticsManager::Transaction(transactionType, LevelNumber(), static_cast<float>(amount),
                                  static_cast<float>(balance), source);
}

void BoosterKind::Grant(int amount, const std::string& source) const {
    // The button holds its own count and saves it when disabled, which would overwrite a sum
    // written only to the store.
    if (const Ref<BoosterManager> bar = BoosterManager::Instance()) return bar->Booster(id).AddUses(amount, source);
    // With nothing saved yet, a grant of 2 stores 3 + 2 = 5.
    uses.Set(SaturatingAdd(SavedUses(), amount));
    SendTransaction(amount, uses.Get(), source);
}

}  // namespace vintral
