#pragma once

#include <optional>

#include "game/foundation/Singleton.h"
#include "game/offers/endless/EndlessStitchPlayerData.h"
#include "game/offers/weekly/ValueBandedCycle.h"

namespace vintral {

/// The endless stitch: each week a chain of cards, free, advert or paid, of which only the front one can be taken.
/// Taking it moves the chain on; a loop list repeats after the chain, and without one the last card stays in front.
/// It outlives the scenes.
class EndlessStitchManager final : public Singleton<EndlessStitchManager> {
public:
    using Card = EndlessStitchRemoteConfig::Card;
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShow = 2 };

    static constexpr std::string_view Source = "endless_stitch";

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Event<> OnManagerInitialized;
    static inline Event<> OnCycleStarted;
    static inline Event<CycleState> OnStateChanged;
    static inline Event<int> OnProgressChanged;

    EndlessStitchManager();

    bool IsInitialized = false;
    bool IsEnabled() const { return _cycle.IsEnabled; }

    void Initialize();
    void RecalculateState();
    void RefreshStateNow() { RecalculateState(); }
    bool ShouldShowSystem() const;
    bool IsUnlockedAndEnabled() const { return _cycle.IsUnlockedAndEnabled(); }
    CycleState CurrentState() const { return _cycle.CurrentState; }
    bool TryGetActiveRemaining(TimeSpan& remaining) const;
    /// This week's cycle is due while the state still holds the saved one's: RecalculateState starts it.
    bool IsNewCycleDue() const;

    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    bool HasSeenPopup() const { return _playerData && _playerData->hasSeenPopup; }
    void SetHasSeenPopup(bool value);
    void RecordPopUpSeen();

    int PrimaryCount() const { return static_cast<int>(_cycle.Bound().cards.size()); }
    bool HasLoop() const { return !_cycle.Bound().loopCards.empty(); }
    /// Never below 0.
    int GetProgressIndex() const;
    const Card* GetCurrentCard() const { return GetCardAtGlobal(GetProgressIndex()); }
    const Card* GetCardAtGlobal(int globalIndex) const;
    std::vector<Card> GetWindow(int start, int count) const;
    int GetTailGlobalIndexForWindow(int start, int count) const;
    bool TryAdvanceProgress();
    /// The first paid card of the chain, over one pass of the loop at most; without one, the last card of that pass.
    /// A week that the clock was in before and whose record is no longer kept comes back with its front there: the
    /// cards before it were taken.
    int GetFirstPaidIndex() const;
    /// The free cards from the front up to the next paid one, over one pass of the loop at most.
    int GetFreeCardCountUntilPurchasable() const;
    void ApplyGoods(const Card& card) const;
    bool IsESProduct(const std::string& productId, const Card*& card) const;
    void RescueEndlessStitchPurchase(const Card& card);

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    EndlessStitchPlayerData& Record();
    bool ShouldForceShowPopup() const;
    /// The state of the saved cycle at `now`, for when the server's time is asked for and not known.
    bool TryComputeStateFromRecordedAnchor(DateTime now, DateTime& activeEnd, CycleState& state) const;

    std::optional<EndlessStitchPlayerData> _playerData;
    bool _isEventsUsingServerTime = false;
    ValueBandedCycle<EndlessStitchRemoteConfig, EndlessStitchPlayerData> _cycle;
};

}  // namespace vintral
