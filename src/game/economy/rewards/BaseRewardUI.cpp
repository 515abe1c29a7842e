#include "game/economy/rewards/BaseRewardUI.h"

#include "engine/ui/CanvasGroup.h"
#include "game/economy/rewards/RewardUIManager.h"

namespace vintral {

void IRewardUI::OnStart() {
    if (const auto manager = RewardUIManager::Instance()) manager->Register(this);
    node.SetActive(false);
}

void IRewardUI::OpenAny(const RewardRequest& request, Action onComplete) {
    OpenTyped(request, std::move(onComplete));
    if (_isOpen) SetShown(true);
}

void IRewardUI::InvokeOnClosed() {
    OnClosed.Raise();
    // A listener that was waiting its turn may have opened this screen again.
    if (!_isOpen) SetShown(false);
}

void IRewardUI::SetShown(bool shown) {
    canvasGroup->alpha = shown ? 1 : 0;
    canvasGroup->blocksInput = shown;
    canvasGroup->interactable = shown;
}

}  // namespace vintral
