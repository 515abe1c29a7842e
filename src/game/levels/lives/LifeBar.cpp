/*
 * Shows the life count with its countdown, or the time left of unlimited lives. While enabled, the
 * bar listens to LifeTimerController, whose events fill the texts and switch between the two
 * looks. While a reveal of unlimited lives is scheduled, the added time is held back until the
 * reveal event brings it. Taps lead to the refill popup or to the shop.
 */
#include "game/levels/lives/LifeBar.h"

#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

/// A refill is offered below this, whatever the maximum.
constexpr int RefillLimit = 5;

float UnlimitedFontFor(const std::string& text) {
    // Two colons mean hours: "1:05:09" gets the font for hours, "05:09" the other.
    const bool hasHours = std::ranges::count(text, ':') > 1;
    return hasHours ? UnlimitedLifeTimer::FontSizeWithHours : UnlimitedLifeTimer::FontSizeWithoutHours;
}

}  // namespace

void LifeBar::OnCreate() {
    plusIcon->SetActive(interactable);
}

void LifeBar::OnEnable() {
    // The controller has to exist before a bar is enabled.
    LifeTimerController& lives = *LifeTimerController::Instance();
    lives.OnChanged.Subscribe(this, &LifeBar::SetTimerText);
    lives.OnUnlimited.Subscribe(this, &LifeBar::SetUnlimitedText);
    lives.OnLifeChanged.Subscribe(this, &LifeBar::SetLifeText);
    lives.OnDisableUnlimited.Subscribe(this, &LifeBar::DisableUnlimited);
    lives.OnChangeUnlimitedTextSize.Subscribe(this, &LifeBar::ChangeUnlimitedTimerFontSize);
    lives.OnScheduledUnlimitedReveal.Subscribe(this, &LifeBar::OnScheduledUnlimitedReveal);
    lives.OnUnlimitedRevealed.Subscribe(this, &LifeBar::OnUnlimitedRevealed);
}

void LifeBar::OnDisable() {
    const Ref<LifeTimerController> lives = LifeTimerController::Instance();
    // The events are members of the controller, so once it is gone there is nothing left to
    // unsubscribe from.
    if (!lives) return;
    // Mirrors OnEnable. An event added there but not here would still call the bar while it is
    // disabled.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &lives->OnChanged, &lives->OnUnlimited, &lives->OnLifeChanged, &lives->OnDisableUnlimited,
             &lives->OnChangeUnlimitedTextSize, &lives->OnScheduledUnlimitedReveal, &lives->OnUnlimitedRevealed}) {
        event->Unsubscribe(this);
    }
}

void LifeBar::Init() {
    ShowVisual(UnlimitedLifeTimer::IsActive());
    SetLifeText(PlayerData::CurrentLifeCount.Get());
}

void LifeBar::Open() {
    // Open and Close share one tween. Stopping the running one first keeps two of them from
    // pulling the bar to different heights.
    _slide.Kill();
    _slide = tween::AnchoredY(rectTransform, ShownY, 1).Eased(Ease::InOutBack);
}

void LifeBar::Close() {
    _slide.Kill();
    _slide = tween::AnchoredY(rectTransform, HiddenY, 0.25f).Eased(Ease::InOutBack);
}

void LifeBar::Tapped() {
    // With 4 lives and no unlimited time the popup opens; with 5 lives, or with unlimited time
    // active, the tap goes to the shop.
    if (PlayerData::CurrentLifeCount.Get() < RefillLimit && PlayerData::ActiveUnlimited.Get() == 0) {
        return PopUpManager::Instance()->OpenOutOfLivesPopUp("Life Refill", false, false);
    }
    BottomMenu::Instance()->ShopPressed(1, "ui_button");
}

void LifeBar::SetTimerText(const std::string& text) {
    txtTimer->SetText(text);
}

void LifeBar::SetLifeText(int count) {
    txtLifes->SetNumber(count);
    // LifeTimer stops its countdown at the maximum, so the last time shown is replaced here.
    if (count >= LifeTimerController::MaxLifeCount()) txtTimer->SetText("Max");
}

void LifeBar::SetUnlimitedText(const std::string& value) {
    const LifeTimerController& lives = *LifeTimerController::Instance();
    if (!lives.HasScheduledUnlimitedReveal()) {
        ShowUnlimitedText(value);
    } else if (lives.HasUnlimitedActiveBeforeReveal()) {
        // The part that still waits for its reveal is taken off: 1500 seconds in all with 600
        // waiting shows 900. When no unlimited time ran before, the bar is left as it is.
        ApplyUnlimitedSeconds(UnlimitedLifeTimer::GetDisplayRemainingSeconds() -
                              lives.ScheduledUnlimitedRevealRemaining());
    }
}

void LifeBar::ChangeUnlimitedTimerFontSize(float size) {
    // A new size also switches to the unlimited look, which would give a scheduled reveal away
    // early.
    if (LifeTimerController::Instance()->HasScheduledUnlimitedReveal()) return;
    ShowUnlimitedVisual();
    txtTimerUnlimited->SetFontSize(size);
}

void LifeBar::OnScheduledUnlimitedReveal(int shown) {
    // Below one second there is no earlier unlimited time to show, so the bar goes back to the
    // normal look and refreshes the count.
    if (shown >= 1) return ApplyUnlimitedSeconds(shown);
    ShowNormalVisual();
    SetLifeText(PlayerData::CurrentLifeCount.Get());
}

void LifeBar::ApplyUnlimitedSeconds(int seconds) {
    ShowUnlimitedText(UnlimitedLifeTimer::FormatRemaining(seconds));
}

void LifeBar::ShowUnlimitedText(const std::string& text) {
    ShowUnlimitedVisual();
    txtTimerUnlimited->SetFontSize(UnlimitedFontFor(text)).SetText(text);
}

void LifeBar::ShowVisual(bool isUnlimited) {
    txtTimer->node.SetActive(!isUnlimited);
    txtLifes->node.SetActive(!isUnlimited);
    txtTimerUnlimited->node.SetActive(isUnlimited);
    unlimitedImg->SetActive(isUnlimited);
}

}  // namespace vintral
