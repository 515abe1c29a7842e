#pragma once

#include "game/events/streak/ConsecutiveWinBar.h"
#include "game/levels/outcome/OutcomeViews.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// The win streak's panel on the fail screen: the bar of the streak that the loss has ended, running back to empty.
class ConsecutiveWinFailUIController final : public OutcomeView {
public:
    static Ref<ConsecutiveWinFailUIController> Build(Node& parent);

    void InitUI() override { InitializeUI(); }
    void InitializeUI();
    void FadeWithScreen(float alpha, float seconds) override;

    Ref<ui::CanvasGroup> panel;
    ConsecutiveWinBar bar;
};

}  // namespace vintral
