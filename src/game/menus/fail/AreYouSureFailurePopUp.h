#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class RescueCardSlider;

/// A plainer offer to keep playing, on one panel and with a capped price. No screen leads to it.
class AreYouSureFailurePopUp final : public PopUpBase {
public:
    static Ref<AreYouSureFailurePopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    /// The rescue bundle has been delivered; it includes a revive.
    void BuySpecialOffer();
    /// With true, the bundle's card fades out and the panel comes down, without a revive.
    void SetNotOpenSpecialOffer(bool notOpen);
    int GetReviveMultiplier() const { return _reviveMultiplier; }

private:
    Routine StressTheLoss();
    void OpenSpecialOffer();
    void PlayPressed();
    void Revive(bool isFree);
    void GiveUpPressed();
    void OpenFailurePanel();
    void ExitPressed() { Close(); }
    void OnDown();
    void OnUp();
    void FadeToSeeTheBoard(float alpha);
    void LowerPanel();
    void ResetOutOfSpacePanel();

    Ref<ui::Text> priceTxt;
    Ref<ui::CanvasGroup> holdToSeeCanvasGroup;
    Ref<Node> panel;
    Ref<Node> holdToSeeTxt;
    Ref<RescueCardSlider> rescueCards;
    Ref<Node> lifeIcon;
    Ref<Node> textProgress;
    Ref<Node> textLife;

    int reviveValue = 0;
    int _reviveMultiplier = 1;
    bool _notOpenSpecialOffer = false;
    Tween _seeTheBoardTween;
};

}  // namespace vintral
