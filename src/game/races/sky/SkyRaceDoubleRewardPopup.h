#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The offer at a flagged step of the race: take the share of the stage's pool now, or play on for a doubled pool.
/// Closing it keeps playing.
class SkyRaceDoubleRewardPopup final : public PopUpBase {
public:
    static Ref<SkyRaceDoubleRewardPopup> Build(Node& parent);

    /// Calls exactly one of the two once the player answers.
    void OpenDoubleRewardPopup(int offerAmount, Action onTake, Action onKeepX2);
    void CloseDoubleRewardPopup();

    Ref<ui::Text> offerText;
    Ref<ui::Text> offerTextTakeBtn;
    Ref<ui::Button> takeButton;
    Ref<ui::Button> keepX2Button;

private:
    void OnTakePressed();
    void OnKeepX2Pressed();
    void OnClosePressed() { OnKeepX2Pressed(); }
    void WireButtons(bool on);
    void OnFocus(bool focused) override;
    void OnDestroy() override { WireButtons(false); }

    Action _onTake;
    Action _onKeepX2;
};

}  // namespace vintral
