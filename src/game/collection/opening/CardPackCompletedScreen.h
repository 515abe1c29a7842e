#pragma once

#include "game/economy/rewards/RewardRequest.h"
#include "game/kit/Ui.h"

namespace vintral {
class RewardAnimationComponent;
}

namespace vintral::CollectionSystem {

/// What the screens for a completed album and a completed collection share: prizes that pop in, wait for a tap and
/// fly to where they live. They have been paid already.
class CardPackCompletedScreen : public Component {
protected:
    using Cells = std::vector<Ref<RewardAnimationComponent>>;

    /// For a layout, before and after the screen's own parts.
    void BuildBackdrop();
    void BuildPrompt();
    virtual void OnTap() = 0;

    /// Replaces the row's cells, and scales it to fit the screen.
    Cells BuildCells(Node& container, const std::vector<RewardModel>& rewards);
    // These take the time at which to begin, and give the next free one.
    static float AddPop(Sequence sequence, float time, NodeArg target);
    static float AddCellPops(Sequence sequence, float time, const Cells& cells);
    static float AddFlyOuts(Sequence sequence, float time, const Cells& cells);

    /// Ends the running sequence.
    Sequence NewSequence();
    void FadeBlackScreenIn();
    void FadeBlackScreenOut(float seconds);
    void Finish();

    Ref<ui::CanvasGroup> blackScreen;
    Ref<Node> tapToContinueText;
    Ref<ui::Button> tapToContinueButton;
    Ref<Node> overlayRoot;
    Action _completedAction;

private:
    Tween _sequence;
    Tween _blackFade;
};

}  // namespace vintral::CollectionSystem
