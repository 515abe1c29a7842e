/*
 * Runs the popup from opening to closing. Open sets the price, the ad buttons, the rescue cards
 * and the number of slots a revive clears, and Close gives back the coin bar and target
 * environment that Open took. Turning the offer down leads from ExitPressed, past an event's panel
 * if one takes over, to a last panel, where GiveUpPressed spends the life. The panels return to
 * their places in ResetOutOfSpacePanel, 0.15 s after Close. The flags and _reviveMultiplier carry
 * over from one opening to the next.
 */
#include "game/menus/fail/OutOfSpacePopUp.h"

#include <array>

#include "engine/core/Saturating.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/ads/EgoRewardedController.h"
#include "game/board/grid/TouchManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/config/KeepPlayingRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/KeepPlaying.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/menus/fail/StakesView.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral {
namespace {

constexpr int LastPriceStep = 5;
constexpr int ClipPauseSeconds = 3;
constexpr float CloseSeconds = 0.15f;
constexpr float SeeTheBoardSeconds = 0.25f;
/// Where the panels stand while a rescue card shows under them.
constexpr float LiftedPanelY = 370;
constexpr float LiftSeconds = 0.25f;
constexpr float LowerSeconds = 1.5f;
constexpr float HoldTextY = -900;

constexpr int FirstClipSlotCount = 2;
constexpr std::array videoClips{"out_of_space_2", "out_of_space_3", "out_of_space_4"};
constexpr auto videoClipForTwoSlot = videoClips.front();

std::string Describe(int slotCount) {
    return fmt::format("Clear {} {} and keep playing", slotCount, slotCount == 1 ? "space" : "spaces");
}

// The cast needs MusicName's values to follow the difficulty ids.
void StopMusicControl(int difficulty) {
    AudioManager::Instance()->PauseMusic(static_cast<MusicName>(difficulty), true);
}

Ref<CoinBar> InGameCoinBar() {
    return UserInterface::Instance()->GetMainMenu()->GetCoinBarInGame();
}

}  // namespace

void OutOfSpacePopUp::Open() {
    // A reset left over from a Close less than 0.15 s ago would hide the popup that opens now.
    CancelCalls(&OutOfSpacePopUp::ResetOutOfSpacePanel);
    SetupOffers();
    _isPlayPressed = false;
    SetWatchAdAvailable(!_watchAdUsedThisLevel && EgoRewardedController::IsWatchAdAvailable());
    DifficultyControl();
    outOfSpacePanel.node->SetActive(true);
    AudioManager::Instance()->PlaySound(SoundName::Fail);
    RaisePrice();
    if (const auto lives = LifeTimerController::Instance()) lives->ClampLife();
    CallAfter(0.2f, &OutOfSpacePopUp::OpenSpecialOffer);
    PopUpBase::Open();

    ChooseTargetSlotCount();
    OverrideTargetSlotCount();
    video->PlayWithPause(ClipPauseSeconds);
    // The popup has a coin bar of its own, so the level's is hidden until Close.
    InGameCoinBar()->node.SetActive(false);
    TargetRegistryManager::Instance()->PushEnvironment(TargetRegistryEnvironmentType::OutOfSpace);
}

void OutOfSpacePopUp::SetupOffers() {
    const auto shop = ShopManager::Instance();
    // The flag is exchanged last in the condition, so an inactive shop does not use up the one
    // time that the pass's offer is let in. After a purchase sets _notOpenBattlePassOffer again,
    // this cannot clear it.
    if (shop && shop->GetIsActiveInBattlePassShop() && !std::exchange(_notAgainBattlePassOfferOpenControl, true)) {
        _notOpenBattlePassOffer = false;
    }
    rescueCards->Prepare(!_notOpenSpecialOffer, !_notOpenBattlePassOffer);
    // A bundle missing at one opening is not asked for at later ones.
    if (!rescueCards->ShowsBundle()) _notOpenSpecialOffer = true;
}

void OutOfSpacePopUp::ChooseTargetSlotCount() {
    const auto& config = RemoteManager::Instance()->Record<KeepPlayingRemoteConfig>();
    if (LevelManager::Instance()->levelTestMode || !config.enabled) return;
    if (const auto settings = config.SettingsFor(PlayerData::LevelTryCount.Get())) {
        _keepPlayingTargetSlotCount = std::max(settings->targetSlotCount, 1);
        descText->SetText(Describe(_keepPlayingTargetSlotCount));
        // A count of 2 gives clip 0, and 4 gives clip 2. Counts of 1 or of 5 and more fall outside
        // the array and leave the clip as it was.
        const int clip = _keepPlayingTargetSlotCount - FirstClipSlotCount;
        if (clip >= 0 && clip < std::ssize(videoClips)) video->SetClip(videoClips.at(clip));
    }
    if (_keepPlayingTargetSlotCount != 1) StartRoutine(TargetSlotEffect());
}

void OutOfSpacePopUp::OverrideTargetSlotCount() {
    const int count = RemoteManager::Instance()->keepPlayingSlotCount;
    // Runs after ChooseTargetSlotCount, so a count above 1 here replaces the one from the config;
    // 1 or less leaves that one standing.
    if (count <= 1) return;
    video->SetClip(videoClipForTwoSlot);
    descText->SetText(Describe(FirstClipSlotCount));
    _keepPlayingTargetSlotCount = count;
}

/// The number appears large, then shrinks into its place in the description.
Routine OutOfSpacePopUp::TargetSlotEffect() {
    ui::Text& number = *targetSlotEffectTxt;
    // Close can stop this routine halfway, so tweens from an earlier run are ended before the
    // alphas are set.
    tween::Kill(targetSlotEffectTxt);
    tween::Kill(descText);
    descText->SetAlpha(0);
    number.SetNumber(_keepPlayingTargetSlotCount).SetAlpha(0);
    // The parent box stands 232 above the description's middle, so -232 puts the number level with
    // the text.
    number.Transform().SetAnchored({0, -232});
    number.node.SetLocalScale(2.501928f).SetActive(true);
    particleImage->Play();
    co_await tween::Fade(targetSlotEffectTxt, 1, 0.75f).Eased(Ease::InOutSine);

    // Not awaited, so the shrinking runs alongside the move on the next line; both take 0.5 s.
    tween::Scale(number, 0.95581f, 0.5f).Eased(Ease::InOutSine);
    co_await tween::AnchoredX(number, -204.7f, 0.5f).Eased(Ease::InOutBack, 1);
    particleImage->Play();
    // The particles are a child of the number. Its text is emptied but its node stays active until
    // the end, or the second burst would vanish with it.
    number.SetText({});
    co_await tween::Fade(targetSlotEffectTxt, 0, 0.1f);

    HapticManager::Instance()->PlaySoft();
    co_await tween::Fade(descText, 1, 0.25f).Eased(Ease::InOutSine);
    number.node.SetActive(false);
}

void OutOfSpacePopUp::SetWatchAdAvailable(bool isAvailable) {
    for (const auto& button : keepPlayingSoloButtons) button->SetActive(!isAvailable);
    for (const auto& button : keepPlayingDualButtons) button->SetActive(isAvailable);
    for (const auto& button : watchAdButtons) button->SetActive(isAvailable);
}

void OutOfSpacePopUp::DifficultyControl() {
    const int difficulty = LevelManager::Instance()->currentDifficultyId;
    StopMusicControl(difficulty);
    // The music is paused at each opening, but the look needs applying just once, since it stays
    // on the nodes.
    if (!std::exchange(_notAgainDifficultyControl, true) && difficulty > 0) ApplyDifficultyLook(difficulty);
}

// The first opening asks the base price, the second 1000 more, and from the fifth on it stays at
// 4000 more. The multiplier goes up here, at opening, so a free revive has to take it back down.
void OutOfSpacePopUp::RaisePrice() {
    const int steps = std::min(_reviveMultiplier++, LastPriceStep) - 1;
    reviveValue = SaturatingAdd(RemoteManager::Instance()->revivePrice, steps * KeepPlaying::PriceStep);
    for (const auto& text : priceTxts) text->SetNumber(reviveValue);
}

void OutOfSpacePopUp::OpenSpecialOffer() {
    const RescueCardSlider& cards = *rescueCards;
    if (cards.ShowsBundle()) HapticManager::Instance()->PlayLight();
    if (!cards.ShowsBundle() && !cards.ShowsPass()) return;
    // The list copies the Panel structs, but their Refs still point to the same nodes.
    for (const Panel& panel : {outOfSpacePanel, areYouSurePanel}) {
        tween::Kill(panel.node);
        tween::AnchoredY(panel.node, LiftedPanelY, LiftSeconds).Eased(Ease::InOutBack, 0.5f);
    }
    rescueCards->Reveal(*outOfSpacePanel.node, LiftedPanelY, LiftSeconds);
    rescueCards->StartTurning();
    // The words stay clear of the cards.
    constexpr float HoldTextGap = 70;
    tween::Kill(holdToSeeTxt);
    // Lower means more negative. With Bottom at -960 the text goes to -1030; with Bottom at -760,
    // the result of -830 is above HoldTextY, so it stays at -900.
    tween::AnchoredY(holdToSeeTxt, std::min(HoldTextY, rescueCards->Bottom() - HoldTextGap), LiftSeconds)
        .Eased(Ease::InOutSine);
}

void OutOfSpacePopUp::LowerPanels() {
    for (const Panel& panel : {outOfSpacePanel, areYouSurePanel, lifeAndCWPanel}) {
        tween::Kill(panel.node);
        tween::AnchoredY(panel.node, 0, LowerSeconds).Eased(Ease::InOutBack, 1);
    }
    tween::Kill(holdToSeeTxt);
    // Waits until the panels have come down.
    tween::AnchoredY(holdToSeeTxt, HoldTextY, 0.5f).Eased(Ease::InOutSine).Delayed(LowerSeconds);
}

void OutOfSpacePopUp::PressSpecialOfferBtn() {
    rescueCards->TurnToBundle();
}

void OutOfSpacePopUp::PressBattlePassOfferBtn() {
    rescueCards->TurnToPass();
}

void OutOfSpacePopUp::ExpiredBattlePassOffer() {
    if (!IsOpen() || !rescueCards->ShowsPass()) return;
    // Read before HidePass, which makes IsSliding false. If the bundle was beside the pass, it
    // remains and the panels must stay lifted over it.
    const bool wasSliding = rescueCards->IsSliding();
    rescueCards->HidePass();
    if (!wasSliding) LowerPanels();
}

void OutOfSpacePopUp::ExitPressed() {
    outOfSpacePanel.node->SetActive(false);
    // The event's panel may finish much later, so the callback checks that the popup still exists.
    const Ref<OutOfSpacePopUp> self = this;
    const auto next = [self] {
        if (self) self->ShowNextPanelAfterOutOfSpaceOrSkyRace();
    };
    const std::string_view event = Stakes::Current().liveEvent;
    // Either the handled panel calls next or the branch below moves on at once, so the last panel
    // follows in both cases.
    if (!FailEventPanel.RunOneUntilHandled(event, holdToSeeCanvasGroup->node, next)) {
        ShowNextPanelAfterOutOfSpaceOrSkyRace();
    }
}

// The panel with the full stakes view appears when something is at stake; otherwise the one that
// shows just the life does.
void OutOfSpacePopUp::ShowNextPanelAfterOutOfSpaceOrSkyRace() {
    const Stakes stakes = Stakes::Current();
    stakesView->Show(stakes);
    (stakes.Any() ? lifeAndCWPanel : areYouSurePanel).node->SetActive(true);
}

void OutOfSpacePopUp::GiveUpPressed() {
    // The exits of both last panels and their Give Up buttons all end here; without the flag a
    // second press would spend another life.
    if (std::exchange(_notAgainPressedGiveUp, true)) return;
    LifeTimerController::Instance()->SpendLife();
    CallLevelFailed();
    ReportGiveUp();
    GiveUpRunView.RunUntilHandled([] {});
    Close();
    CallAfter(CloseSeconds, &OutOfSpacePopUp::OpenFailurePanel);
}

void OutOfSpacePopUp::OpenFailurePanel() {
    FailureManager::Instance()->Open();
}

void OutOfSpacePopUp::Close() {
    // A second Close would otherwise pop a target environment that this popup did not push.
    if (!IsOpen()) return;
    StopAllRoutines();
    // The turning routine belongs to the slider, so stopping this popup's own routines does not
    // reach it.
    rescueCards->StopTurning();
    _seeTheBoardTween.Kill();
    PopUpBase::Close();
    video->Close();
    CallAfter(CloseSeconds, &OutOfSpacePopUp::ResetOutOfSpacePanel);
    InGameCoinBar()->node.SetActive(!UserInterface::IsHudHiddenForFootage());
    TargetRegistryManager::Instance()->PopEnvironment();
}

void OutOfSpacePopUp::ResetOutOfSpacePanel() {
    node.SetActive(false);
    // Set by Revive before it closes the popup. After giving up it is false, and the touches and
    // the popup count are left alone.
    if (_isPlayPressed) {
        TouchManager::Instance()->SetShouldUpdateWork(true);
        PopUpManager::Instance()->SetActiveOpenPopUpCount(0);
    }
    holdToSeeCanvasGroup->alpha = 1;
    for (const Panel& panel : {outOfSpacePanel, areYouSurePanel, lifeAndCWPanel}) {
        // A purchase starts LowerPanels, whose 1.5 s outlast the 0.15 s before this reset, so a
        // live tween would move the panels again.
        tween::Kill(panel.node);
        ui::RectOf(*panel.node).SetAnchoredY(0);
    }
    tween::Kill(holdToSeeTxt);
    ui::RectOf(*holdToSeeTxt).SetAnchoredY(HoldTextY);
    rescueCards->node.SetActive(false);
    areYouSurePanel.node->SetActive(false);
    lifeAndCWPanel.node->SetActive(false);
}

void OutOfSpacePopUp::OnDown() {
    if (!IsOpen()) return;
    FadeToSeeTheBoard(0, 0);
    PopUpManager::Instance()->CloseBlackScreenWithDuration(SeeTheBoardSeconds);
}

void OutOfSpacePopUp::OnUp() {
    // A finger lifted after the popup has closed must not bring the black screen back.
    if (!IsOpen()) return;
    FadeToSeeTheBoard(1, 0.96f);
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(0.99f);
}

void OutOfSpacePopUp::FadeToSeeTheBoard(float panelsAlpha, float dimAlpha) {
    // A quick press and release would otherwise leave two sequences pulling the same alphas in
    // opposite directions.
    _seeTheBoardTween.Kill();
    _seeTheBoardTween =
        tween::Sequence(this)
            .Append(tween::Fade(holdToSeeCanvasGroup, panelsAlpha, SeeTheBoardSeconds).Eased(Ease::InOutSine))
            .Join(tween::Fade(blackScreen, dimAlpha, SeeTheBoardSeconds).Eased(Ease::InOutSine));
}

}  // namespace vintral
