#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// A plainer offer to keep playing, on one panel and with a capped price. No screen leads to it.
class AreYouSureFailurePopUp final : public PopUpBase {
public:
    static Ref<AreYouSureFailurePopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    /// The rescue bundle has been delivered; it includes a revive.
    void BuySpecialOffer();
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

    Ref<ui::Text> priceTxt;
    Ref<ui::CanvasGroup> holdToSeeCanvasGroup;
    Ref<Node> lifeIcon;
    Ref<Node> textProgress;
    Ref<Node> textLife;

    int reviveValue = 0;
    int _reviveMultiplier = 1;
    Tween _seeTheBoardTween;
};

}  // namespace vintral
