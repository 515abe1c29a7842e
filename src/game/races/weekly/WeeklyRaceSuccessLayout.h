#pragma once

#include "game/kit/Widget.h"
#include "game/races/weekly/WeeklyRaceSuccessView.h"

namespace vintral {

/// What the weekly races' win-screen panels lay out alike, under their own colour.
struct WeeklyRaceSuccessLayout {
    static constexpr Vec2 Box{1000, 400};
    static constexpr Vec2 PanelSize{1000, 390};
    static constexpr float LaneSpacing = 12;

    /// The panel with its stage, its countdown and its row of cards; answers the panel.
    template <class Traits>
    static kit::Widget Lay(WeeklyRaceSuccessView<Traits>& self, Node& node, Color color) {
        const kit::Widget panel = kit::Felt(node, PanelSize, color);
        self.rectTransform = panel;
        self.stageText = kit::Title(panel, {}, 48).Size({420, 60}).At(ui::TopLeft, {240, -40});
        self.timerText = kit::TimerTag(panel, {}, {250, 66}).At(ui::TopRight, {-160, -40});
        const kit::Widget lanes = kit::Row(panel, LaneSpacing).At(0, -40).Named("lanes");
        self.lanesContainer = lanes;
        self.lanesLayoutGroup = lanes->Get<ui::LayoutGroup>();
        self.userLook = {.cardColor = kit::Reward, .nameFontColor = kit::Accent};
        self.botLook = {.cardColor = kit::Paper, .nameFontColor = kit::Frame};
        return panel;
    }
};

}  // namespace vintral
