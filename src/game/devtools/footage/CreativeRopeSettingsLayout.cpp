/*
 * Builds the rope panel: the sliders in a grid, the best mode switch, a line for the knot count
 * with its two buttons, and the reset and restart buttons. The sliders are told apart by index
 * alone, so the order they are made in ties this layout to the table behind the panel.
 */
#include "game/devtools/footage/CreativeRopeSettings.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<CreativeRopeSettings> CreativeRopeSettings::Build(NodeArg overlay) {
    const CreativePanel panel(overlay, "ropeSettings", "Rope");
    return AssembleOn<CreativeRopeSettings>(*panel.frame, [&](CreativeRopeSettings& self, Node&) {
        // These names must stay in the order of the Index enum in the panel's code. With five in
        // two columns, the last row holds one slider.
        constexpr const char* Names[] = {"ropeSpeed", "stretchShearFactor", "stretchShearIterations", "bendTwistFactor",
                                         "bendTwistIterations"};
        constexpr float Half = (CreativeRowWidth - 40) / 2;
        const kit::Widget grid = kit::Grid(panel.rows, 2, {Half, CreativeControl::Height}, {40, 4});
        for (const char* name : Names) self.cameraControls.push_back(CreativeControl::Build(grid, name, Half));

        self.bestModeToggle = CreativeSwitch(panel.rows, "bestModeToggle", "Best Mode", CreativeRowWidth);
        const kit::Widget knots = kit::Row(kit::Box(panel.rows, {CreativeRowWidth, 130}, "knotCount"), 20).Fill();
        kit::Label(knots, "Knot Count", kit::BodySize).Colored(kit::Ink).Align(ui::Left).Flexible();
        self.decreaseKnotCountBtn = CreativeButton(knots, "decreaseKnotCountBtn", "−", kit::Danger, 130);
        Ref<ui::Text>(kit::Widget(self.decreaseKnotCountBtn->node)["caption"])->SetFontSize(kit::TitleSize);
        // Left empty here: the number is filled in when the panel starts and reads the stored
        // count.
        self.knotCountText = kit::Label(kit::Tile(knots, {150, 120}), {}, kit::TitleSize).Colored(kit::Ink).Fill();
        self.increaseKnotCountBtn = CreativeButton(knots, "increaseKnotCountBtn", "+", kit::Go, 130);
        Ref<ui::Text>(kit::Widget(self.increaseKnotCountBtn->node)["caption"])->SetFontSize(kit::TitleSize);

        const kit::Widget buttons = kit::Row(panel.rows, 20);
        self.resetBtn = CreativeButton(buttons, "resetRopeBtn", "Reset", kit::Danger, 470);
        self.restartLevelBtn = CreativeButton(buttons, "restartLevelBtn", "Restart Level", kit::Go, 470);
    });
}

}  // namespace vintral
