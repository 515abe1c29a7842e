/*
 * Sends a reward request to the screen registered for its class, and passes the closing of
 * registered screens on through OnClosed. If no screen matches or one is already open, the
 * callback runs at once.
 */
#include "game/economy/rewards/RewardUIManager.h"

#include "game/economy/rewards/BaseRewardUI.h"

namespace vintral {

void RewardUIManager::Register(Ref<IRewardUI> ui) {
    if (!ui) return;
    Ref<IRewardUI>& registered = _registry[ui->RequestType()];
    // Without this, a replaced screen would still raise OnClosed, and one registered twice would
    // raise it twice.
    if (registered) registered->OnClosed.Unsubscribe(this, &RewardUIManager::RaiseClosed);
    ui->OnClosed.Subscribe(this, &RewardUIManager::RaiseClosed);
    registered = ui;
}

void RewardUIManager::Show(const RewardRequest& request, Action onComplete) {
    if (const Ref<IRewardUI> ui = _registry[typeid(request)]; ui && !IsAnyOpen()) {
        ui->OpenAny(request, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

bool RewardUIManager::IsAnyOpen() const {
    // The lookup in Show leaves an empty entry for a class with no screen, hence the test of
    // entry.second.
    return std::any_of(_registry.begin(), _registry.end(),
                       [](const auto& entry) { return entry.second && entry.second->IsOpen(); });
}

}  // namespace vintral
