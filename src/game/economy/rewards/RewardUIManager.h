#pragma once

#include <typeindex>

#include "game/economy/rewards/RewardRequest.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class IRewardUI;

/// The one way that rewards are shown. It has no queue: a request made while a screen is open completes at once,
/// unseen, so a caller that must be seen waits for OnClosed first.
class RewardUIManager final : public Singleton<RewardUIManager> {
public:
    /// The next grid reward plays with no backdrop or words, and dismisses itself.
    static inline Static<bool> IsAutoTap{false};

    /// After the screen's own completion callback.
    Event<> OnClosed;

    /// Replaces the screen that showed the same class of request.
    void Register(Ref<IRewardUI> ui);
    /// The goods have been granted already, or are in this same step.
    void Show(const RewardRequest& request, Action onComplete = {});
    bool IsAnyOpen() const;

private:
    void RaiseClosed() { OnClosed.Raise(); }

    std::map<std::type_index, Ref<IRewardUI>> _registry;
};

}  // namespace vintral
