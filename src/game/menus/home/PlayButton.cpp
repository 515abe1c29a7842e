/*
 * Runs the home screen's play button, from its slide into place to the loading of the level. Open
 * takes over the coins earned in the last level, refreshes the badges and slides the button in;
 * the end of that slide sets off the coin flight, unless a handler holds it back. A tap passes the
 * life check, raises OnPlayInitiated, closes the menu and, after a short delay, loads the level
 * and stops the coins. _earnedCoins carries the amount through all the coin steps, and
 * _earnedCoinsArriving stays set until the count-up ends or the coins are stopped.
 */
#include "game/menus/home/PlayButton.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Particles.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/landing/steps/PlayButtonUnlockingStep.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/menus/difficulty/DifficultyUiContent.h"
#include "game/menus/home/MainMenuLevelNumber.h"
#include "game/menus/home/WinStreakRoom.h"
#include "game/menus/hud/InGameLoading.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float HiddenY = -300;
/// Under the win streak's shelf the button is a little smaller, so that it fits between the shelf and the tabs.
constexpr float ScaleUnderShelf = 0.9f;
// Loading the level and stopping the coins both wait this long after the tap.
constexpr float LoadDelay = 0.13f;
constexpr float UnlockingDelaySeconds = 0.25f;
/// The first coins take this long to reach the bar.
constexpr float CoinFlightSeconds = 0.9f;
constexpr float CountUpSeconds = 1;
/// One large coin goes ahead of them, and has cleared the number when that starts to count.
constexpr float LeadCoinDelay = 0.4f;

MainMenu& Menu() {
    return *UserInterface::Instance()->GetMainMenu();
}

}  // namespace

/// After a won level the landing ends with a flourish of the button.
void PlayButton::OnCreate() {
    LevelCompleted.Join("PlayButtonUnlockingStep.OnLevelCompleted", *this,
                        [](const LevelEnd&) { PlayButtonUnlockingStep::OnLevelCompleted(); });
    LandingStepOrder.Join("PlayButtonUnlockingStep", *this,
                          [] { return std::make_unique<PlayButtonUnlockingStep>(UnlockingDelaySeconds); });
}

void PlayButton::OnStart() {
    button->onClick.Subscribe(this, &PlayButton::OnPlayButtonClicked);
    // One handler serves the start, the ticks and the end; the end passes a zero time, which hides
    // the badge.
    const auto showRemaining = [this](TimeSpan remaining) { RefreshDoubleRewardBadge(remaining); };
    DoubleRewardManager::OnStarted.Subscribe(this, showRemaining);
    DoubleRewardManager::OnTick.Subscribe(this, showRemaining);
    DoubleRewardManager::OnEnded.Subscribe(this, [this] { RefreshDoubleRewardBadge(TimeSpan()); });
}

void PlayButton::Open() {
    difficultyContent->InitializeDifficultyUI(true);
    // The amount is copied before the saved value is set to 0, so a later Open does not celebrate
    // the same coins again.
    _earnedCoins = PlayerData::EarningCoinValue.Get();
    _earnedCoinsArriving = _earnedCoins > 0;
    Menu().GetMainMenuCoinBar()->DecreaseCoinsTextForCoinAnimate(_earnedCoins);
    PlayerData::EarningCoinValue.Set(0);
    RefreshDoubleRewardBadge();
    RefreshLevelPackRewardPreview();

    // A slide still under way would pull at the same position, and the one from Close ends by
    // switching the node off.
    _slide.Kill();
    buttonTransform->SetLocalScale(PlaceForWinStreak(1, ScaleUnderShelf, ScaleUnderShelf));
    // With nothing earned the slide simply ends, and no coin step follows.
    _slide = SlideY(buttonTransform, PlaceForWinStreak(cwClosedYValue, normalYValue, hardYValue), 1).OnComplete([this] {
        if (_earnedCoins > 0) MaybePlayCoinsOrDefer();
    });
    CallAfter(0.5f, &PlayButton::AnimateDifficultyContent);
    if (_earnedCoins > 0) CallAfter(LeadCoinDelay, [] { Menu().GetMainMenuCoinBar()->DropCoin(); });
}

void PlayButton::AnimateDifficultyContent() {
    difficultyContent->MoveUp();
}

void PlayButton::Close() {
    difficultyContent->Close();
    _slide.Kill();
    _slide = tween::AnchoredY(buttonTransform, HiddenY, 0.5f).Eased(Ease::InOutSine).OnComplete([this] {
        // Switched off at the end of the slide, so that the button is seen leaving.
        node.SetActive(false);
    });
}

void PlayButton::OnPlayButtonClicked() {
    if (!_isActive) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    TryStartLevel();
}

void PlayButton::TryStartLevel() {
    // Play is refused when there are no lives and no unlimited time: 0 lives with a nonzero
    // ActiveUnlimited still goes through. The refusal comes before anything is closed or disabled,
    // so the button can be tapped again.
    if (PlayerData::CurrentLifeCount.Get() <= 0 && PlayerData::ActiveUnlimited.Get() == 0) {
        PopUpManager::Instance()->OpenOutOfLivesPopUp("Out Of Lives", false, false);
        return;
    }
    OnPlayInitiated.Raise();
    Menu().GetInGameLoading()->OpenFast();
    UserInterface::Instance()->CloseMainMenu();
    HapticManager::Instance()->PlayRigid();
    // Blocks a second tap during the delay, which would schedule another load. _isActive is left
    // as it was; ActivatePlayButton sets both again.
    button->interactable = false;
    CallAfter(LoadDelay, &PlayButton::LoadLevel);
    CallAfter(LoadDelay, &PlayButton::StopCoinAnimation);
}

void PlayButton::LoadLevel() {
    Menu().LoadLevel();
}

void PlayButton::ActivatePlayButton(bool isActive) {
    button->interactable = _isActive = isActive;
    // The pulse is asked for whether the button is being enabled or disabled; a number that
    // already pulses ignores the call.
    if (node.IsActive()) StartLevelNumberPulse();
}

void PlayButton::ToggleShinyEffect(bool isEnabled) {
    shinyEffect->SetEnabled(isEnabled);
}

void PlayButton::StartLevelNumberPulse() {
    levelNumberIndicator->StartAnimateCoroutine();
}

void PlayButton::AnimateUnlocking(Action onComplete) {
    // A flourish cut short may leave the button at any scale, hence the reset to 1 before the new
    // one.
    tween::Kill(button);
    button->node.SetLocalScale(1);
    flashImage->SetAlpha(0);
    // The delay and the fade add up to 0.25 seconds, as long as the last scale step. The particles
    // and the fade back start when the flash peaks, and the sequence does not wait for that second
    // fade.
    const Tween flash = tween::Fade(flashImage, 0.8f, 0.1f).Delayed(0.15f).OnComplete([this] {
        particleImage->Play();
        tween::Fade(flashImage, 0, 0.2f);
    });
    tween::Sequence(button)
        .Append(tween::Scale(button, 0.9f, 0.15f).Eased(Ease::Linear))
        .Append(tween::Scale(button, 1.15f, 0.25f).Eased(Ease::OutCubic))
        .Append(tween::Scale(button, 1, 0.25f).Eased(Ease::OutExpo))
        .Join(flash)
        .OnComplete([this, onComplete] {
            HapticManager::Instance()->PlaySoft();
            shinyEffect->Play();
            // The callback may be empty.
            if (onComplete) onComplete();
        });
}

void PlayButton::RefreshDoubleRewardBadge() {
    RefreshDoubleRewardBadge(DoubleRewardManager::Instance()->Remaining());
}

void PlayButton::RefreshDoubleRewardBadge(TimeSpan remaining) {
    // Zero or less hides the badge; its text is set either way.
    doubleRewardRoot->SetActive(remaining > TimeSpan());
    doubleRewardTimeText->SetText(DoubleRewardManager::FormatRemaining(remaining));
}

void PlayButton::RefreshLevelPackRewardPreview() {
    // Open calls this each time, so the old icon must go first or icons would pile up.
    levelPackRewardContainer->DestroyChildren();
    const auto collection = CollectionSystem::CollectionManager::Instance();
    const auto* gain =
        collection && collection->IsUnlockedAndEnabled() ? collection->GetCurrentLevelPackGain() : nullptr;
    Ref<Node> icon;
    // A gain that asks for a first try shows only if a handler of the slot confirms one; other
    // gains never ask the slot.
    if (gain && (!gain->isFirstTryRequired || CurrentLevelIsFirstTry.RunUntilHandled())) {
        constexpr float PreviewSize = 140;
        const auto* definition = collection->GetPackDefinition(gain->packId);
        const ShopGood packs{GoodTypePackMapping::FromPackId(gain->packId), gain->count,
                             definition ? definition->coinEquivalent : 0};
        // A pack without a definition is still offered for an icon, with a coin equivalent of 0.
        icon = GoodPrefabManagerSO::AddGoodIcon(*levelPackRewardContainer, packs, PreviewSize, false, true);
    }
    // No manager, a locked collection, no gain or no icon all end here with the preview hidden.
    levelPackRewardRoot->SetActive(static_cast<bool>(icon));
}

void PlayButton::MaybePlayCoinsOrDefer() {
    const Ref<PlayButton> self = this;
    // A handler may keep this callback and call it much later, so it checks that the button still
    // exists.
    const auto release = [self] {
        if (self) self->StartCoinAnimationSafe();
    };
    // A true result means that the coins now wait for the handler to call release; otherwise they
    // start at once.
    if (!HomeCoinsHeldBack.RunUntilHandled(release)) StartCoinAnimationSafe();
}

void PlayButton::StartCoinAnimationSafe() {
    // The exchange sets the flag and gives its old value, so a release called twice starts the
    // coins once.
    if (!std::exchange(_coinAnimStarted, true)) StartCoinAnimation();
}

void PlayButton::StartCoinAnimation() {
    HapticManager::Instance()->PlaySuccess();
    coinSpawner->node.SetActive(true);
    coinSpawner->StartSpawning(_earnedCoins);
    Menu().GetMainMenuCoinBar()->DecreaseCoinsTextForCoinAnimate(_earnedCoins);
    // From here the number waits 0.9 seconds for the first coins and then counts for 1, so the
    // arriving flag falls after about 1.9 seconds.
    CallAfter(CoinFlightSeconds, &PlayButton::TriggerCoinTweenIncrease);
}

void PlayButton::TriggerCoinTweenIncrease() {
    Inventory::Coin.Tween(_earnedCoins, CountUpSeconds, true);
    CallAfter(CountUpSeconds, [this] { _earnedCoinsArriving = false; });
}

void PlayButton::StopCoinAnimation() {
    // The count-up may never have begun when the player leaves early, so the flag is cleared here
    // too.
    _earnedCoinsArriving = false;
    coinSpawner->StopSpawning();
    coinSpawner->node.SetActive(false);
}

}  // namespace vintral
