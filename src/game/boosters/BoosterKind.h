#pragma once

#include <string>
#include <string_view>

namespace vintral {

template <class T>
struct Saved;

namespace BoosterId {
inline constexpr int Scissors = 0;
inline constexpr int BobbinsUp = 1;
inline constexpr int Shuffle = 2;
inline constexpr int Count = 3;

constexpr bool IsValid(int id) {
    return id >= 0 && id < Count;
}
}  // namespace BoosterId

/// What belongs to a booster id with or without a bar on the screen: its names in analytics and its saved values.
struct BoosterKind {
    /// What the player holds before any count has been saved.
    static constexpr int StartingUses = 3;

    /// Throws for an id that is none.
    static const BoosterKind& Of(int boosterID);

    /// The saved count, or `fallback` when none has been saved yet.
    int SavedUses(int fallback = StartingUses) const;
    void SendTransaction(int amount, int balance, std::string_view source) const;
    /// Adds uses in any scene: through the bar when there is one, else straight to the saved count.
    void Grant(int amount, const std::string& source) const;

    int id;
    std::string_view eventName;
    std::string_view transactionType;
    std::string_view freeTransactionType;
    const Saved<int>& uses;
    const Saved<int>& unlockState;
};

}  // namespace vintral
