#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

/// The one way to change the player's lives, and the source of everything that the life displays show.
class LifeTimerController final : public Singleton<LifeTimerController> {
public:
    /// 5, or 8 with the premium season pass.
    static int MaxLifeCount();
    static bool IsFull();

    /// The countdown to the next life, and that of unlimited lives, in every step.
    Event<std::string> OnChanged;
    Event<std::string> OnUnlimited;
    /// With the count.
    Event<int> OnLifeChanged;
    Event<> OnDisableUnlimited;
    /// With the font size, when the unlimited countdown gains or loses its hours.
    Event<float> OnChangeUnlimitedTextSize;
    /// Both with the seconds to show.
    Event<int> OnScheduledUnlimitedReveal;
    Event<int> OnUnlimitedRevealed;

    /// Says whether a life was taken. The count may fall below 0 until the next ClampLife.
    bool SpendLife();
    void AddLife();
    /// May exceed the maximum.
    void AddLifeUnsafe();
    void ClampLife();
    void SetRefill();
    void SetFull();
    void Initialize();
    void ChangeTimer(const std::string& text) const { OnChanged.Raise(text); }
    void ChangeUnlimitedTimerTextsFont(float size) const { OnChangeUnlimitedTextSize.Raise(size); }

    // The season pass moves the maximum.

    void OnPremiumPurchased() { SetRefill(); }
    void OnPassEnded();
    void OnPassExpiredRuntime();

    void SubscribeUnlimitedTimerUpdated();
    void DisableUnlimitedTime();

    // A gift of unlimited lives is granted at once, but shown only as it flies in.

    void ScheduleUnlimitedReveal(int addedSeconds);
    void RevealScheduledUnlimitedIncrement(int seconds);
    void RevealScheduledUnlimited();
    bool HasScheduledUnlimitedReveal() const { return _hasScheduledUnlimitedReveal; }
    bool HasUnlimitedActiveBeforeReveal() const { return _hasUnlimitedActiveBeforeReveal; }
    int ScheduledUnlimitedRevealRemaining() const { return _scheduledUnlimitedRevealRemaining; }

private:
    void OnAwakeEvent() override;
    void OnStart() override { Initialize(); }
    void SetCount(int count);
    void AnnounceCount() const;

    bool _isSubscribedToUnlimited = false;
    bool _hasScheduledUnlimitedReveal = false;
    bool _hasUnlimitedActiveBeforeReveal = false;
    int _scheduledUnlimitedRevealRemaining = 0;
    int _scheduledUnlimitedRevealDisplaySnapshot = 0;
    int64_t _scheduledUnlimitedRevealStartTicks = 0;
};

}  // namespace vintral
