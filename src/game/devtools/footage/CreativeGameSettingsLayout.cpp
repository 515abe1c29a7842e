/*
 * Builds the game panel: a scrolling frame is filled row by row, and each control made goes
 * straight into the field of the component that later listens to it. Two sliders, the slot
 * switches and the option switches come first, the action buttons last. Nothing is subscribed
 * here, so the controls do nothing until the component starts. The order of creation matters for
 * the two lists, scrollControls and toggles, because their entries are told apart by index.
 */
#include "game/devtools/footage/CreativeGameSettings.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr int SlotSwitches = 7;
// Cell widths are the row less the gaps of 20 between cells: two gaps for three columns, one gap
// for two. A change of a grid's column count or gap needs the same change here.
constexpr float Third = (CreativeRowWidth - 40) / 3;
constexpr float Half = (CreativeRowWidth - 20) / 2;

}  // namespace

Ref<CreativeGameSettings> CreativeGameSettings::Build(NodeArg overlay) {
    const CreativePanel panel(overlay, "gameSettings", "Game", CreativePanel::MostHeight, true);
    return AssembleOn<CreativeGameSettings>(*panel.frame, [&](CreativeGameSettings& self, Node&) {
        const kit::Widget level = kit::Row(panel.rows, 20);
        kit::Label(level, "Level", kit::BodySize).Colored(kit::Ink);
        self.levelNumberInputField = kit::TextField(level, "levelNumberInputField", {300, 120}, "Level");
        self.setLevelBtn = CreativeButton(level, "setLevelBtn", "Set Level", kit::Go, 360);
        // Pushed in the order of their indexes: game speed must be 0 and knots position 1.
        self.scrollControls.push_back(CreativeControl::Build(panel.rows, "gameSpeed", CreativeRowWidth));
        self.scrollControls.push_back(CreativeControl::Build(panel.rows, "knotsPosition", CreativeRowWidth));

        kit::Label(panel.rows, "Slots", kit::CaptionSize)
            .Colored(kit::Ink)
            .Size({CreativeRowWidth, 56})
            .Align(ui::Left);
        constexpr float Quarter = (CreativeRowWidth - 60) / 4;
        const kit::Widget slots = kit::Grid(panel.rows, 4, {Quarter, 112}, {20, 10});
        // Node names and captions count from 1 while the list counts from 0, so toggles[0] is
        // "slotToggle1" with the caption "1". Seven switches in four columns make a row of four
        // and a row of three.
        for (int slot = 0; slot < SlotSwitches; ++slot) {
            const Ref<ui::Toggle> toggle =
                CreativeSwitch(slots, fmt::format("slotToggle{}", slot + 1), std::to_string(slot + 1), Quarter);
            toggle->SetOnSilently(true);
            self.toggles.push_back(toggle);
        }

        const kit::Widget switches = kit::Grid(panel.rows, 2, {Half, 120}, {20, 10});
        self.glassToggle = CreativeSwitch(switches, "glassToggle", "Hide Cover", Half);
        self.showPercentagesToogle = CreativeSwitch(switches, "showPercentagesToogle", "Fill Bars", Half);
        self.fingerToogle = CreativeSwitch(switches, "fingerToogle", "Finger", Half);
        self.bobbinIdleAnimation = CreativeSwitch(switches, "bobbinIdleAnimation", "Open Bobbins", Half);
        self.openXEffect = CreativeSwitch(switches, "openXEffect", "Tap Cross", Half);

        const kit::Widget buttons = kit::Grid(panel.rows, 3, {Third, 120}, {20, 16});
        self.increaseCoinBtn = CreativeButton(buttons, "increaseCoinBtn", "+1000", kit::Go, Third);
        self.decreaseCoinBtn = CreativeButton(buttons, "decreaseCoinBtn", "-1000", kit::Danger, Third);
        self.addBoostersBtn = CreativeButton(buttons, "addBoostersBtn", "Boosters", kit::Neutral, Third);
        self.disableUiBtn = CreativeButton(buttons, "disableUiBtn", "Hide UI", kit::Frame, Third);
        self.enableUiBtn = CreativeButton(buttons, "enableUiBtn", "Show UI", kit::Frame, Third);
        self.bobbinsUpBtn = CreativeButton(buttons, "bobbinsUpBtn", "Open All", kit::Neutral, Third);
        self.resetBtn = CreativeButton(buttons, "resetGameBtn", "Reset", kit::Danger, Third);
        self.clearPrefsBtn = CreativeButton(buttons, "clearPrefsBtn", "Clear Prefs", kit::Danger, Third);
    });
}

}  // namespace vintral
