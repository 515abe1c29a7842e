/*
 * Offers the player the present share against a doubled pool and hands the answer to one of two
 * callbacks. Opening stores the callbacks, writes the amount and enables the buttons; an answer
 * clears the race's pending pause, closes the popup and then runs its callback. The exit button
 * takes the same path as playing on. While the popup is open, focus changes go to the race
 * manager.
 */
#include "game/races/sky/SkyRaceDoubleRewardPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/kit/Kit.h"
#include "game/races/sky/SkyRaceManager.h"

namespace vintral {

Ref<SkyRaceDoubleRewardPopup> SkyRaceDoubleRewardPopup::Build(Node& parent) {
    return Assemble<SkyRaceDoubleRewardPopup>(
        parent, "SkyRaceDoubleRewardPopup", [](SkyRaceDoubleRewardPopup& self, Node& root) {
            const kit::Popup popup(root, "Double or Take?", {.ribbon = kit::Reward});
            popup.Exit().OnClick(self, &SkyRaceDoubleRewardPopup::OnClosePressed);
            const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 330}, kit::Linen);
            kit::Label(well, "Your share now", 48).At(ui::Top, {0, -50});
            kit::Icon(well, "coin", 130).At(-150, -40);
            self.offerText = kit::Label(well, {}, 96).Size({340, 130}).At(90, -40);
            kit::Label(popup, "Keep winning and the stage's pool doubles for everyone left!")
                .Size({kit::PopupInnerWidth, 170});
            kit::Space(popup);
            self.keepX2Button = kit::Button(popup, "keepX2Button", "Play On x2", kit::Go).OnClick(self, [&self] {
                self.OnKeepX2Pressed();
            });
            kit::Space(popup, 10);
            const kit::Widget take = kit::PriceButton(popup, "takeButton", "Take", 0, kit::Neutral);
            take.OnClick(self, [&self] { self.OnTakePressed(); });
            self.takeButton = take;
            // The 0 given to the price button is a placeholder; this label inside it gets the real
            // amount at each opening.
            self.offerTextTakeBtn = take["price"];
            self.Wire(popup);
        });
}

void SkyRaceDoubleRewardPopup::OpenDoubleRewardPopup(int offerAmount, Action onTake, Action onKeepX2) {
    _onTake = std::move(onTake);
    _onKeepX2 = std::move(onKeepX2);
    // A plain integer, on the offer and on its button.
    const std::string amount = std::to_string(offerAmount);
    if (offerText) offerText->SetText(amount);
    if (offerTextTakeBtn) offerTextTakeBtn->SetText(amount);
    Open();
    WireButtons(true);
}

// Empties both callbacks, so an answer has to copy its own before calling this.
void SkyRaceDoubleRewardPopup::CloseDoubleRewardPopup() {
    WireButtons(false);
    _onTake = {};
    _onKeepX2 = {};
    Close();
}

void SkyRaceDoubleRewardPopup::WireButtons(bool on) {
    // The layout's listeners call through these flags, so an unwired popup ignores a stray press.
    if (takeButton) takeButton->interactable = on;
    if (keepX2Button) keepX2Button->interactable = on;
}

void SkyRaceDoubleRewardPopup::OnTakePressed() {
    if (!IsOpen()) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    if (const Ref<SkyRaceManager> race = SkyRaceManager::Instance()) race->ClearDoublePausePending();
    // Copied first because the close below empties the member. Running the copy after the close
    // also lets the callback open this popup again without its new callbacks being wiped.
    const Action take = _onTake;
    CloseDoubleRewardPopup();
    if (take) take();
}

void SkyRaceDoubleRewardPopup::OnKeepX2Pressed() {
    if (!IsOpen()) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    // The pause is cleared before the callback runs, so whatever the callback starts no longer
    // finds it pending.
    if (const Ref<SkyRaceManager> race = SkyRaceManager::Instance()) race->ClearDoublePausePending();
    const Action keep = _onKeepX2;
    CloseDoubleRewardPopup();
    if (keep) keep();
}

void SkyRaceDoubleRewardPopup::OnFocus(bool focused) {
    // A focus change concerns the race only while an offer is on screen; a closed popup leaves the
    // manager alone.
    if (!IsOpen()) return;
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    if (!race) return;
    focused ? race->DoublePopupHandleAppReturn() : race->DoublePopupHandleAppExit();
}

}  // namespace vintral
