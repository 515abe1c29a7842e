#pragma once

#include "game/Game.h"

namespace vintral {

/// Decides, on every load of the game scene, between the main menu and going straight into a level.
class GameManager final : public Component {
public:
    static constexpr int HomeSceneBuildIndex = 2;
    static constexpr float SessionStartDelay = 1;

    static inline Static<bool> SessionStarted{false};
    /// Set one of these before reloading the game scene; the next decision uses them up.
    static inline Static<bool> RetryRequested{false};
    static inline Static<bool> GoHomeRequested{false};
    static inline Event<> HomeScreenLanded;

    void HandleHomeScreenFlow();
    /// What was decided: the level opens without the main menu.
    bool IsRetryState() const { return _isRetryState; }

private:
    void OnStart() override;
    int StartOrder() const override;
    bool ShouldContinueWithoutReturningHome() const;
    void ContinueWithoutReturningHome();
    void ReturnHomeOrRetry();
    void SetRetryState(bool isRetryState);

    bool _isRetryState = false;
};

}  // namespace vintral
