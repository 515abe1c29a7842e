/*
 * Supplies the steps from which the completion screens build their timelines. Helpers that add to
 * a sequence take a start time and return the next one, so that calls can be chained. One sequence
 * and one backdrop fade are kept at a time, and starting another kills the one before. A derived
 * screen ends with Finish, which hides it and hands control back to the caller.
 */
#include "game/collection/opening/CardPackCompletedScreen.h"

#include "game/collection/opening/Pops.h"
#include "game/economy/rewards/RewardAnimationComponent.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float CellStagger = 0.1f;

}  // namespace

void CardPackCompletedScreen::BuildBackdrop() {
    blackScreen = kit::Backdrop(kit::Widget(node).Hidden());
    kit::TapArea(node, "tapToContinueButton").Into(tapToContinueButton).OnClick(this, [this] {
        // Switched off first, so a second quick tap does nothing until the derived screen allows
        // tapping again.
        tapToContinueButton->interactable = false;
        OnTap();
    });
}

void CardPackCompletedScreen::BuildPrompt() {
    tapToContinueText = kit::TapPrompt(node);
    // Must exist before BuildCells, which hands it to the cells.
    overlayRoot = kit::Group(node, "overlayRoot");
}

CardPackCompletedScreen::Cells CardPackCompletedScreen::BuildCells(Node& container,
                                                                   const std::vector<RewardModel>& rewards) {
    constexpr float RowWidth = 1060;
    container.DestroyChildren();
    Cells cells;
    for (const RewardModel& reward : rewards) {
        // A reward for which no cell is built is left out, and takes no room in the row.
        if (const auto cell = RewardAnimationComponent::Build(container, {overlayRoot}, reward)) cells.push_back(cell);
    }
    // Shrinks but never enlarges: cells 2120 wide in all get a scale of 0.5. Counting at least one
    // avoids a division by zero for an empty row.
    container.SetLocalScale(std::min(1.0f, RowWidth / (RewardItemView::CellSize * std::max(Count(cells), 1))));
    return cells;
}

float CardPackCompletedScreen::AddPop(Sequence sequence, float time, NodeArg target) {
    // The scale drops to 0 now and not at the given time, so the target stays unseen while it
    // waits.
    sequence.Insert(time, PopIn(target.node.SetLocalScale(0)));
    return time + PopSeconds;
}

float CardPackCompletedScreen::AddCellPops(Sequence sequence, float time, const Cells& cells) {
    for (const auto& cell : cells) {
        // Cells overlap: three from time 1 open at 1, 1.1 and 1.2, and 1.3 is returned even if the
        // last is still opening.
        sequence.Insert(time, cell->Open(0.2f));
        time += CellStagger;
    }
    return time;
}

float CardPackCompletedScreen::AddFlyOuts(Sequence sequence, float time, const Cells& cells) {
    for (const auto& cell : cells) {
        // A pack among the prizes waits in the inventory, so its icon is not kept for the pack screen.
        const Tween flight = cell->Close(true).Tween;
        // A cell without a flight uses up no time slot.
        if (!flight) continue;
        sequence.Insert(time, flight);
        time += CellStagger;
    }
    return time;
}

Sequence CardPackCompletedScreen::NewSequence() {
    _sequence.Kill();
    const Sequence sequence = tween::Sequence(this);
    _sequence = sequence;
    return sequence;
}

void CardPackCompletedScreen::FadeBlackScreenIn() {
    _blackFade.Kill();
    blackScreen->node.SetActive(true);
    _blackFade = tween::Fade(blackScreen, 1, PopSeconds).Eased(Ease::Linear);
}

void CardPackCompletedScreen::FadeBlackScreenOut(float seconds) {
    // Likewise in FadeBlackScreenIn: an old fade out left running would switch off the screen that
    // is being shown.
    _blackFade.Kill();
    _blackFade = tween::Fade(blackScreen, 0, seconds).Eased(Ease::Linear).OnComplete([this] {
        blackScreen->node.SetActive(false);
    });
}

void CardPackCompletedScreen::Finish() {
    _blackFade.Kill();
    overlayRoot->DestroyChildren();
    node.SetActive(false);
    // Emptied before the call, so the callback may show this screen again with a new action.
    if (const Action completed = std::exchange(_completedAction, {})) completed();
}

}  // namespace vintral::CollectionSystem
