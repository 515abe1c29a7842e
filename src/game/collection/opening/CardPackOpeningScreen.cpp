/*
 * Opens the card packs among some rewards one by one. HandlePacks fills the queue, and
 * HandleNextAvailablePack opens the screen for the front pack or, when there is none to open,
 * closes it and calls back. Taps act according to the current state, which ShowPrompt sets along
 * with the text. CompleteOpeningActivePack then shows the celebrations, takes one pack off the
 * queue and starts the round again.
 */
#include "game/collection/opening/CardPackOpeningScreen.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/opening/CardPackAlbumCompletedComponent.h"
#include "game/collection/opening/CardPackCollectionCompletedComponent.h"
#include "game/collection/opening/Pops.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/targets/TargetRegistryManager.h"

namespace vintral::CollectionSystem {

void CardPackOpeningScreen::HandlePacks(const std::vector<RewardModel>& allRewards, Action onComplete,
                                        Ref<Node> transitionObject) {
    _onComplete = std::move(onComplete);
    _transitionObject = transitionObject;
    _packsToHandle = allRewards;
    std::erase_if(_packsToHandle,
                  [](const RewardModel& reward) { return !GoodTypePackMapping::IsPackGoodType(reward.GoodType); });
    CollectionManager::SetPackOpeningInProgress(true);
    HandleNextAvailablePack();
}

void CardPackOpeningScreen::HandlePack(const RewardModel& packReward, Action onComplete, Ref<Node> transitionObject) {
    HandlePacks({packReward}, std::move(onComplete), transitionObject);
}

// The front entry stays in the queue while its pack is on screen. A missing manager or model ends
// the whole run, including the packs further back.
void CardPackOpeningScreen::HandleNextAvailablePack() {
    if (const auto manager = CollectionManager::Instance(); manager && !_packsToHandle.empty()) {
        auto model = manager->GetOpenedPackModel(GoodTypePackMapping::ToPackId(_packsToHandle.front().GoodType));
        if (model) return OpenScreen(std::move(*model));
    }
    _packsToHandle.clear();
    CollectionManager::SetPackOpeningInProgress(false);
    CloseScreen();
    // Runs while the closing fade is still playing. The stored action is emptied first, so the
    // callback may hand over new packs at once.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
}

// Calls itself again through the callbacks, and each round removes what it has shown. A pack that
// completed an album and the collection passes here three times: for the album, for the
// collection, and to leave the queue.
void CardPackOpeningScreen::CompleteOpeningActivePack() {
    if (!_activeViewModel.completedAlbums.empty()) {
        // The celebration brings a black screen of its own.
        blackScreen->node.SetActive(false);
        albumCompletedComponent->Show(_activeViewModel.completedAlbums, [this] {
            _activeViewModel.completedAlbums.clear();
            CompleteOpeningActivePack();
        });
    } else if (_activeViewModel.completedCollection) {
        blackScreen->node.SetActive(false);
        collectionCompletedComponent->Show(*_activeViewModel.completedCollection, [this] {
            _activeViewModel.completedCollection.reset();
            CompleteOpeningActivePack();
        });
    } else {
        // One reward may stand for several packs: an amount of 3 is opened at 3, 2 and 1, and then
        // erased.
        if (int& amount = _packsToHandle.at(0).Amount; amount > 1) {
            --amount;
        } else {
            _packsToHandle.erase(_packsToHandle.begin());
        }
        HandleNextAvailablePack();
    }
}

void CardPackOpeningScreen::OpenScreen(OpenedCardPackViewModel model) {
    _activeViewModel = std::move(model);
    // The screen stays open from pack to pack, so only the first one subscribes.
    if (!std::exchange(_isOpen, true)) {
        TargetRegistryManager::Instance()->OnEnvironmentChanged.Subscribe(this, &CardPackOpeningScreen::PrepareTargets);
    }
    PrepareTargets();
    node.SetActive(true);
    node.SetAsLastSibling();
    canvasGroup->alpha = 1;
    canvasGroup->blocksInput = true;
    SetupPackToOpen();

    HapticManager::Instance()->PlaySoft();
    // Starts from clear only if it was off. Between packs, or when reopened during the closing
    // fade, it goes on from its present alpha without a flash.
    if (!blackScreen->node.ActiveSelf()) blackScreen->SetAlpha(0);
    blackScreen->node.SetActive(true);
    FadeBlackScreen(0.97f, 0.5f);
    PopIn(headerTransform->SetLocalScale(0)).Delayed(0.5f);
}

void CardPackOpeningScreen::CloseScreen() {
    // A run in which no pack was opened has nothing to undo, and ends without a haptic or a fade.
    if (!std::exchange(_isOpen, false)) return;
    RewardInventoryUtil::TryRevealScheduledUnlimited();
    HapticManager::Instance()->PlaySoft();
    // Input is let through at once, though the screen is hidden only after the fade.
    canvasGroup->blocksInput = false;
    FadeBlackScreen(0, 0.15f).OnComplete([this] {
        canvasGroup->alpha = 0;
        node.SetActive(false);
        blackScreen->node.SetActive(false);
    });
    TargetRegistryManager::Instance()->OnEnvironmentChanged.Unsubscribe(this);
}

Tween CardPackOpeningScreen::FadeBlackScreen(float alpha, float seconds) {
    // The end of a closing fade would hide a screen that has been opened again.
    _blackFade.Kill();
    return _blackFade = tween::Fade(blackScreen, alpha, seconds).Eased(Ease::Linear);
}

// Also runs whenever the environment changes. Celebrations already shown have been removed from
// the model, so only the prizes of the remaining ones are gathered.
void CardPackOpeningScreen::PrepareTargets() {
    std::vector<RewardModel> prizes;
    const auto add = [&](const std::vector<RewardModel>& more) {
        prizes.insert(prizes.end(), more.begin(), more.end());
    };
    for (const CompletedAlbumModel& album : _activeViewModel.completedAlbums) add(album.rewards);
    if (const auto& collection = _activeViewModel.completedCollection) {
        add(collection->completionRewards);
        add(collection->earlyCompleteRewards);
    }
    RewardInventoryUtil::PrepareTargets(prizes);
}

void CardPackOpeningScreen::OnTap() {
    switch (_state) {
        case ScreenState::ReadyToOpen: return StartPackOpeningAnim();
        case ScreenState::Opening: return SkipOpeningAnimation();
        case ScreenState::ReadyToClaim: return StartClaimingCardsAnim();
        // In other states a tap is ignored.
        default: return;
    }
}

void CardPackOpeningScreen::ShowPrompt(ScreenState state, std::string text) {
    _state = state;
    tapInfoText->SetText(std::move(text));
    fullscreenBtn->SetActive(true);
    _btnTextTween = PopIn(tapInfoText->node.SetLocalScale(0), 0.25f);
}

void CardPackOpeningScreen::HidePrompt() {
    // A pop still running would scale the text up again after it is hidden.
    _btnTextTween.Kill();
    tapInfoText->node.SetLocalScale(0);
}

}  // namespace vintral::CollectionSystem
