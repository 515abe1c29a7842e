#pragma once

#include <functional>
#include <utility>

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

class PopUpBase;

/// What a feature tells its landing step.
struct ForcedPopupHooks {
    /// The manager is there, initialised, and shows the feature.
    std::function<bool()> isShown;
    std::function<Ref<PopUpBase>(const MainMenuLandingContext&)> popup;
    /// A reason is waiting; reading it takes nothing.
    std::function<bool()> isRequested;
    /// Takes the reason and sets what it marks. False when there was none.
    std::function<bool()> takeReason;
    /// What the step still waits for once the popup has closed.
    std::function<bool(const Ref<PopUpBase>&)> isStillShowing = [](const Ref<PopUpBase>&) { return false; };
};

/// The hooks of a feature whose manager keeps its reason the usual way: a `ForcePopupForNextLanding` of its own
/// `ForcePopupReason`, taken with `ConsumeAutoPopupForNextLanding`, and the feature shown while the manager is
/// initialised and shows its system.
template <class Manager>
ForcedPopupHooks ManagerForcedPopupHooks(std::function<Ref<PopUpBase>(const MainMenuLandingContext&)> popup) {
    using Reason = typename Manager::ForcePopupReason;
    return {
        .isShown =
            [] {
                const Ref<Manager> manager = Manager::Instance();
                return manager && manager->IsInitialized && manager->ShouldShowSystem();
            },
        .popup = std::move(popup),
        .isRequested = [] { return *Manager::ForcePopupForNextLanding != Reason::None; },
        .takeReason = [] { return Manager::ConsumeAutoPopupForNextLanding() != Reason::None; },
    };
}

/// The landing step of a feature that has asked for its popup, as each offer and the watch party do: it takes the
/// reason, opens the popup after the pause unless it is open, and lasts until it is closed. Each feature says where its
/// popup is and how its reason is taken.
class ForcedPopupStep : public LandingStep {
public:
    bool IsEligible(const MainMenuLandingContext& context) const final;
    Routine Execute(MainMenuLandingContext& context) final;

protected:
    ForcedPopupStep(std::string name, ForcedPopupHooks hooks);

private:
    ForcedPopupHooks _hooks;
};

}  // namespace vintral
