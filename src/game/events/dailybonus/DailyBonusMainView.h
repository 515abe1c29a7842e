#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace vintral {

class DailyBonusBoxView;
class DailyBonusManager;
struct DailyBonusReward;

/// The daily bonus's board of nine boxes on the home screen: an intro, one tap, the picked box and then the others
/// opened as the manager revealed them, and the won reward handed to the reward screen. It opens once a run.
class DailyBonusMainView final : public Component {
public:
    static Ref<DailyBonusMainView> Build(Node& parent);

    /// False when the board was shown in this run, or none is due.
    bool TryOpen();
    bool IsOpen() const { return _isOpen; }

    /// Raised once when the flow ends: by the close button, when the reward screen closes, or when the board cannot
    /// be shown whole.
    Event<> OnFlowCompleted;

    Ref<ui::CanvasGroup> panelGroup;
    Ref<Node> title;
    Ref<Node> description;
    Ref<ui::Button> closeButton;
    std::vector<Ref<DailyBonusBoxView>> boxes;

    Color dimColor{0.35f, 0.35f, 0.35f, 1};
    float dimDur = 0.35f;
    Vec2 lidEndOffset{120, 60};
    float lidEndZRot = 55;
    float lidOpenDur = 0.6f;
    Ease lidEase = Ease::OutCubic;
    float selectedRewardDelay = 0.15f;
    float otherRewardsDelay = 0.35f;
    float rewardStartScale = 0.3f;
    float rewardEndScale = 1.5f;
    float rewardUpAmount = 55;
    float rewardPopDur = 0.35f;
    Ease rewardEase = Ease::OutBack;
    float toRewardUIDelay = 0.35f;
    float panelFadeOutDur = 0.25f;
    float headerStartY = 950;
    /// Where the title comes to rest.
    float headerEndY = 418;
    float headerMoveDur = 0.4f;
    Ease headerMoveEase = Ease::OutCubic;
    float descriptionScaleDur = 0.25f;
    Ease descriptionScaleEase = Ease::OutBack;
    float boxIntroDelay = 0.1f;

private:
    void OnCreate() override;
    void OnBoxClicked(int index);
    void OnCloseButtonClicked();

    void OpenRoot();
    void PrepareFreshBoard();
    void SetBoxesInteractable(bool interactable);
    Routine Intro();
    Routine Selection();
    Routine HandOver();
    /// Builds the icon of a reward into its box, won or greyed.
    void RevealReward(DailyBonusBoxView& box, const DailyBonusReward& reward, bool won);
    void CloseRoot();
    void CloseEntireView();
    void HidePanel();
    /// An exit that leaves the pick unpaid until the next launch still ends the flow.
    void AbandonFlow();

    Ref<DailyBonusManager> _mgr;
    bool _isOpen = false;
    bool _isBusy = false;
};

}  // namespace vintral
