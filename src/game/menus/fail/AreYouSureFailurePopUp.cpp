/*
 * Offers to play on after a failure, at a price that climbs with the openings up to a cap, and
 * carries out the answer. Open fixes the price, puts the panel back to rest and decides on the
 * bundle; 0.2 seconds later OpenSpecialOffer lifts the panel if the bundle shows, and the warnings
 * begin to swell. A paid press and a delivered bundle meet in Revive, where only the paid one has
 * its coins checked and taken. _reviveMultiplier lives on from one opening to the next, so Open
 * and Revive must keep it in step.
 */
#include "game/menus/fail/AreYouSureFailurePopUp.h"

#include "engine/core/Saturating.h"
#include "game/board/slots/SlotManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/lives/LifeBar.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/fail/KeepPlaying.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/menus/fail/Stakes.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr int HighestPrice = 4900;
constexpr float SeeTheBoardSeconds = 0.25f;
constexpr float LiftedPanelY = 370;
constexpr float HoldTextY = -900;

Ref<LifeBar> MenuLifeBar() {
    return UserInterface::Instance()->GetMainMenu()->GetLifeManager();
}

// Each half takes `seconds`, so a swell lasts twice that, and a caller that awaits it goes on only
// after both.
Routine Swell(Ref<Node> target, float peak, float rest, float seconds) {
    co_await tween::Scale(target, peak, seconds).Eased(Ease::InOutSine);
    co_await tween::Scale(target, rest, seconds).Eased(Ease::InOutSine);
}

}  // namespace

void AreYouSureFailurePopUp::Open() {
    MenuLifeBar()->Open();
    AudioManager::Instance()->PlaySound(SoundName::Fail);
    // The counter is read before it goes up: from its start of 1, the first opening takes 0 steps
    // and asks the plain revivePrice, and the third, with no free revive between, takes 2 and asks
    // two PriceStep more. The cap comes last, so the price never passes 4900.
    const int steps = _reviveMultiplier++ - 1;
    reviveValue = std::min(
        SaturatingAdd(RemoteManager::Instance()->revivePrice, SaturatingMultiply(steps, KeepPlaying::PriceStep)),
        HighestPrice);
    priceTxt->SetNumber(reviveValue);
    holdToSeeCanvasGroup->alpha = 1;
    // A Close less than 0.15 seconds ago still has its reset waiting, which would strike during
    // this opening; it is dropped and done now instead.
    CancelCalls(&AreYouSureFailurePopUp::ResetOutOfSpacePanel);
    ResetOutOfSpacePanel();
    rescueCards->Prepare(!_notOpenSpecialOffer, false);
    // One opening without the bundle sets the flag for the later ones too, until
    // SetNotOpenSpecialOffer(false).
    if (!rescueCards->ShowsBundle()) _notOpenSpecialOffer = true;
    CallAfter(0.2f, &AreYouSureFailurePopUp::OpenSpecialOffer);
    PopUpBase::Open();
}

void AreYouSureFailurePopUp::Close() {
    PopUpBase::Close();
    CallAfter(0.15f, &AreYouSureFailurePopUp::ResetOutOfSpacePanel);
    MenuLifeBar()->Close();
}

void AreYouSureFailurePopUp::ResetOutOfSpacePanel() {
    tween::Kill(panel);
    ui::RectOf(*panel).SetAnchoredY(0);
    tween::Kill(holdToSeeTxt);
    ui::RectOf(*holdToSeeTxt).SetAnchoredY(HoldTextY);
    rescueCards->node.SetActive(false);
}

void AreYouSureFailurePopUp::OpenSpecialOffer() {
    HapticManager::Instance()->PlaySuccess();
    if (!_notOpenSpecialOffer && rescueCards->ShowsBundle()) {
        constexpr float LiftSeconds = 0.5f;
        constexpr float HoldTextGap = 70;
        tween::Kill(panel);
        tween::AnchoredY(panel, LiftedPanelY, LiftSeconds).Eased(Ease::InOutBack, 1);
        rescueCards->Reveal(*panel, LiftedPanelY, LiftSeconds);
        // The words go with the panel, and stay clear of the card under it.
        const float holdTextY = std::min(HoldTextY, rescueCards->Bottom() - HoldTextGap - LiftedPanelY);
        // The label is a child of the panel, so its own offset leaves out the 370 that the panel
        // climbs: a Bottom() of -500 gives -500 - 70 - 370 = -940, while -300 gives -740 and the
        // usual -900 stands.
        tween::AnchoredY(holdToSeeTxt, holdTextY, LiftSeconds).Eased(Ease::InOutSine);
    }
    StartRoutine(StressTheLoss());
}

Routine AreYouSureFailurePopUp::StressTheLoss() {
    co_await Swell(lifeIcon, 1.27f, 1.15f, 0.5f);
    HapticManager::Instance()->PlaySoft();
    co_await Swell(textProgress, 1.02f, 1, 0.2f);
    HapticManager::Instance()->PlaySoft();
    co_await Swell(textLife, 1.02f, 1, 0.2f);
}

void AreYouSureFailurePopUp::PlayPressed() {
    KeepPlaying::TopUpForFootage(reviveValue);
    Revive(false);
}

void AreYouSureFailurePopUp::BuySpecialOffer() {
    SetNotOpenSpecialOffer(true);
    HapticManager::Instance()->PlayLight();
    Revive(true);
}

void AreYouSureFailurePopUp::SetNotOpenSpecialOffer(bool notOpen) {
    _notOpenSpecialOffer = notOpen;
    if (notOpen) LowerPanel();
}

void AreYouSureFailurePopUp::LowerPanel() {
    constexpr float LowerSeconds = 1.5f;
    tween::Kill(panel);
    tween::AnchoredY(panel, 0, LowerSeconds).Eased(Ease::InOutBack, 1);
    tween::Kill(holdToSeeTxt);
    tween::AnchoredY(holdToSeeTxt, HoldTextY, 0.5f).Eased(Ease::InOutSine).Delayed(LowerSeconds);
    rescueCards->FadeOutBundle(1);
}

void AreYouSureFailurePopUp::Revive(bool isFree) {
    KeepPlaying::ReportClick("keep_playing_clicked");
    // A refusal returns before Close, so the popup stays up with its price and nothing is spent.
    if (!isFree && Inventory::Coin.Value() < reviveValue) return KeepPlaying::CannotAfford();

    Close();
    SlotManager& row = *SlotManager::Instance();
    // The kind of failure has to be read before ForgetFailure clears the ice flag, or an ice
    // failure would get the ordinary revive.
    row.GetIsIceFailure() ? row.IceReviveTime() : row.ReviveTime();
    KeepPlaying::ForgetFailure();
    if (isFree) {
        // Takes back the step that Open added, so a free revive does not make the next offer
        // dearer: an opening that raised 3 to 4 leaves 3 again.
        --_reviveMultiplier;
    } else {
        KeepPlaying::Pay(reviveValue);
    }
    KeepPlaying::ReportPurchase({});
}

void AreYouSureFailurePopUp::GiveUpPressed() {
    LifeTimerController::Instance()->SpendLife();
    ReportGiveUp();
    Close();
    CallAfter(0.15f, &AreYouSureFailurePopUp::OpenFailurePanel);
}

void AreYouSureFailurePopUp::OpenFailurePanel() {
    FailureManager::Instance()->Open();
}

void AreYouSureFailurePopUp::OnDown() {
    if (!IsOpen()) return;
    HapticManager::Instance()->PlayRigid();
    FadeToSeeTheBoard(0);
    PopUpManager::Instance()->CloseBlackScreenWithDuration(SeeTheBoardSeconds);
}

void AreYouSureFailurePopUp::OnUp() {
    if (!IsOpen()) return;
    HapticManager::Instance()->PlayHeavy();
    FadeToSeeTheBoard(1);
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(0.99f);
}

void AreYouSureFailurePopUp::FadeToSeeTheBoard(float alpha) {
    // A quick release can come before the 0.25-second fade has ended; the old tween is stopped so
    // that two of them do not pull the alpha both ways.
    _seeTheBoardTween.Kill();
    _seeTheBoardTween = tween::Fade(holdToSeeCanvasGroup, alpha, SeeTheBoardSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
