#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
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

/// "BattlePassSaves": an entry for each save key, in the order in which each was first saved.
struct SaveContainer {
    std::vector<SaveEntry> entries;
    JSON_MEMBERS(entries)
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
/// pass has its own entry; the current and the previous cycle are kept, the few others nearest the current and the
/// latest.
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

    const SaveContainer& Container();

private:
    void EnsureLoaded();
    const SaveEntry* Find(const std::string& saveKey);
    void Write();

    std::optional<SaveContainer> _container;
};

}  // namespace vintral
