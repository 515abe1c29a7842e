#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/foundation/time/WindowKeeper.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {

/// One pass's progress as it is saved.
struct BattlePassSaveData {
    int XP = 0;
    bool IsPremium = false;
    std::vector<std::string> ClaimedRewardIds;
    bool HasShownExpiryPopup = false;
    int BonusKeyProgress = 0;
    int BonusBankCoins = 0;
    int LastSeenUnlockedTier = 0;
    int LastDisplayedXpOnButton = 0;
    int LastDisplayedUnclaimedRewardCount = 0;
    bool IsInitializedOnce = false;
    JSON_MEMBERS(XP, IsPremium, ClaimedRewardIds, HasShownExpiryPopup, BonusKeyProgress, BonusBankCoins,
                 LastSeenUnlockedTier, LastDisplayedXpOnButton, LastDisplayedUnclaimedRewardCount, IsInitializedOnce)
};

struct SaveEntry {
    /// The pass's save key.
    std::string passId;
    BattlePassSaveData data;
    JSON_MEMBERS(passId, data)
};

/// The keeper's book of a renewing pass's seasons (WindowKeeper), each season by its cycle number plus one: the season
/// in play, the seasons left whose entries are kept, the one left last first, and the seasons the clock has been in.
struct SeasonBook {
    std::string passId;
    int64_t inPlay = 0;
    std::vector<int64_t> aside;
    WindowKeeper::Seen seen;
    JSON_MEMBERS(passId, inPlay, aside, seen)
};

/// "BattlePassSaves": an entry for each save key, in the order in which each was first saved, and the book of the
/// renewing pass's seasons.
struct SaveContainer {
    std::vector<SaveEntry> entries;
    std::optional<SeasonBook> seasons;
    JSON_MEMBERS(entries, seasons)
};

class IBattlePassSaveSystem {
public:
    virtual ~IBattlePassSaveSystem() = default;
    virtual void Save(const IBattlePass& pass) = 0;
    virtual void Load(IBattlePass& pass) = 0;
    virtual void DeleteProgress(const std::string& saveKey) = 0;
    /// The latest earlier cycle that was started and whose end was not handled.
    virtual std::optional<int> TryGetPendingExpiryCycle(const std::string& passId, int currentCycle) = 0;
    virtual bool HasInitializedCycle(const std::string& passId, int cycleNumber) = 0;
};

/// Reads the saved passes once, when first asked, and writes them back whole at each change. Every cycle of a renewing
/// pass has its own entry; which of them are kept is the keeper's rule (`MoveToSeason`).
class BattlePassSaveSystem final : public IBattlePassSaveSystem {
public:
    static constexpr std::string_view PREFS_KEY = "BattlePassSaves";

    void Save(const IBattlePass& pass) override;
    /// Restores the saved progress and rebuilds the unlocked sides from the points, with no event.
    void Load(IBattlePass& pass) override;
    void DeleteProgress(const std::string& saveKey) override;
    std::optional<int> TryGetPendingExpiryCycle(const std::string& passId, int currentCycle) override;
    bool HasInitializedCycle(const std::string& passId, int cycleNumber) override;
    void SaveAll();
    bool WasPremiumPurchasedOnPrevious(const std::string& currentPassId);
    bool WasPremiumPurchasedOnPrevious(const BattlePass& pass);

    /// The season of the renewing pass `passId` that the clock was last in, by its cycle number; none before the first.
    std::optional<int> SeasonInPlay(const std::string& passId);
    /// The clock is in season `cycle` of the renewing pass `passId`: the season in play, when another, is left and goes
    /// aside, and the entries of the seasons no longer kept are dropped, but for those bought premium, which stay. What
    /// the season of `cycle` is then: its own entry (Same or Back), one seen before whose entry is gone (Spent), or new
    /// (Fresh). The caller has paid what the season left owed; it saves a spent season's entry spent.
    WindowKeeper::Arrival MoveToSeason(const std::string& passId, int cycle);

    const SaveContainer& Container();

private:
    void EnsureLoaded();
    const SaveEntry* Find(const std::string& saveKey);
    void Write();

    std::optional<SaveContainer> _container;
};

}  // namespace vintral
