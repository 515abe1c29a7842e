#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Particles;
class Text;
}  // namespace engine::ui

namespace vintral {

class PopUpVideo;
class RescueCardSlider;
class StakesView;

/// Offers to keep playing when the slot row is blocked. Turning it down leads to a last panel that says what giving
/// up costs. Its counters last for one attempt at a level.
class OutOfSpacePopUp final : public PopUpBase {
public:
    static Ref<OutOfSpacePopUp> Build(Node& parent);

    void Open() override;
    void Close() override;

    /// How many slots the revive in progress clears.
    int GetKeepPlayingTargetSlotCount() const;
    int GetReviveMultiplier() const { return _reviveMultiplier; }

    /// A card bought from this popup has been delivered; it includes a revive.
    void BuySpecialOffer();
    void BuyBattlePassOffer();
    /// A buy button of that card, or its dot, was pressed: the slider turns to it.
    void PressSpecialOfferBtn();
    void PressBattlePassOfferBtn();
    /// The pass's offer has ended while the game runs.
    void ExpiredBattlePassOffer();

private:
    /// One of the dialogs that follow each other, with what a hard level changes on it.
    struct Panel {
        Ref<Node> node;
        Ref<Node> ribbon;
        Ref<ui::Text> headerText;
        Ref<ui::Text> difficultyText;
    };

    Panel AddPanel(Node& parent, std::string name, std::string title, void (OutOfSpacePopUp::*onExit)());
    void AddOffer(Node& panel);
    void AddDescription(Node& panel);
    void AddGiveUp(Node& panel);
    void AddHoldToSee(Node& dim, Node& parent);

    void ChooseTargetSlotCount();
    void OverrideTargetSlotCount();
    Routine TargetSlotEffect();
    void SetWatchAdAvailable(bool isAvailable);
    void DifficultyControl();
    void ApplyDifficultyLook(int difficulty);
    void RaisePrice();
    void SetupOffers();
    void OpenSpecialOffer();
    /// The panels move down again once no card is under them.
    void LowerPanels();
    void ResetOutOfSpacePanel();
    void OnDown();
    void OnUp();
    void FadeToSeeTheBoard(float panelsAlpha, float dimAlpha);

    void PlayPressed();
    void WatchAdPressed();
    void OnAdRewarded();
    void Revive(bool isFree, bool isAdRevive);
    void ReviveBoard();

    void ExitPressed();
    void ShowNextPanelAfterOutOfSpaceOrSkyRace();
    void GiveUpPressed();
    void OpenFailurePanel();

    Panel outOfSpacePanel;
    Panel areYouSurePanel;
    Panel lifeAndCWPanel;
    Ref<StakesView> stakesView;
    Ref<PopUpVideo> video;
    Ref<RescueCardSlider> rescueCards;
    Ref<Node> holdToSeeTxt;
    Ref<ui::Text> descText;
    Ref<ui::Text> targetSlotEffectTxt;
    Ref<ui::Particles> particleImage;
    std::vector<Ref<ui::Text>> priceTxts;
    std::vector<Ref<Node>> keepPlayingSoloButtons;
    std::vector<Ref<Node>> keepPlayingDualButtons;
    std::vector<Ref<Node>> watchAdButtons;
    /// Everything but the dimming, which holding the screen fades away.
    Ref<ui::CanvasGroup> holdToSeeCanvasGroup;

    int reviveValue = 0;
    int _reviveMultiplier = 1;
    int _keepPlayingTargetSlotCount = 1;
    int _watchAdSlotOverride = 0;
    bool _watchAdUsedThisLevel = false;
    bool _notAgainPressedGiveUp = false;
    bool _notAgainDifficultyControl = false;
    bool _isPlayPressed = false;
    /// For the rest of the attempt: the bundle has been bought or was not to be had, the pass's card was bought.
    bool _notOpenSpecialOffer = false;
    bool _notOpenBattlePassOffer = true;
    bool _notAgainBattlePassOfferOpenControl = false;
    Tween _seeTheBoardTween;
};

}  // namespace vintral
