/*
 * Lays out the colour panel: one row of swatches per target, a row of slot buttons, a row of glow
 * buttons, and three pickers stacked in one box. It only creates the widgets and fills the
 * component's fields; OnStart subscribes to them later and expects each to be set. The swatches
 * are returned in preset order, because a button's place in its list is the preset it applies.
 */
#include "game/devtools/footage/CreativeColorSettings.h"
#include "game/devtools/footage/CreativeControl.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

// The same five colours in the same order as the Presets that a click paints. The two tables must
// change together, or a swatch would show one colour and apply another.
constexpr Color Swatches[] = {Color::Hex(0x00b140), Color::Hex(0x0000ff), Color::Hex(0xff00ff), Color::Hex(0x000000),
                              Color::Hex(0xffffff)};
constexpr std::string_view SwatchNames[] = {"Green", "Blue", "Magenta", "Black", "White"};
constexpr float SwatchSize = 110;
constexpr float SwatchRim = 5;

/// A target's name, its five presets and the button that opens its picker.
std::vector<Ref<ui::Button>> PresetRow(NodeArg rows, std::string_view target, std::string label,
                                       Ref<ui::Button>& pickerButton) {
    // The target goes into the node names and the label is what is shown: "Wall" gives
    // "WallColors", "GreenWall" and "WallPickerBtn", while the row reads "Walls".
    const kit::Widget row =
        kit::Row(kit::Box(rows, {CreativeRowWidth, 130}, std::string(target) + "Colors"), 14).Fill();
    // Takes the width that is left: 960 less five swatches of 110, the button of 170 and six gaps
    // of 14 makes 156.
    kit::Label(row, std::move(label), kit::CaptionSize).Colored(kit::Ink).Align(ui::Left).Flexible();
    std::vector<Ref<ui::Button>> buttons;
    for (int preset = 0; preset < 5; ++preset) {
        const std::string name = fmt::format("{}{}", SwatchNames[preset], target);
        // A corner radius of half the size turns the square plate into a disc.
        const kit::Widget swatch = kit::Plate(row, Vec2(SwatchSize), Swatches[preset], SwatchSize / 2).AsButton(name);
        // A rim, so that the white swatch stands out from the panel's paper.
        const Ref<ui::Shape> disc = swatch;
        disc->style.border = SwatchRim;
        disc->style.borderColor = kit::Ink.WithAlpha(0.3f);
        buttons.push_back(swatch);
    }
    // Handed back through the reference, as the return value is already the list of swatches.
    pickerButton = CreativeButton(row, std::string(target) + "PickerBtn", "Pick", kit::Frame, 170);
    return buttons;
}

}  // namespace

Ref<CreativeColorSettings> CreativeColorSettings::Build(NodeArg overlay) {
    const CreativePanel panel(overlay, "colorSettings", "Colours", 880);
    return AssembleOn<CreativeColorSettings>(*panel.frame, [&](CreativeColorSettings& self, Node&) {
        self.defaultGroundButtons = PresetRow(panel.rows, "Ground", "Ground", self.groundPickerBtn);
        self.defaultWallButtons = PresetRow(panel.rows, "Wall", "Walls", self.wallPickerBtn);
        self.defaultGridButtons = PresetRow(panel.rows, "Grid", "Board", self.gridPickerBtn);

        const kit::Widget slots = kit::Row(panel.rows, 20);
        self.resetBtn = CreativeButton(slots, "resetColorsBtn", "Reset", kit::Danger);
        self.saveBtn = CreativeButton(slots, "saveColorsBtn", "Save", kit::Go);
        self.loadBtn = CreativeButton(slots, "loadColorsBtn", "Load", kit::Go);
        const kit::Widget glow = kit::Row(panel.rows, 20);
        // Two buttons of 470 and a gap of 20 fill the row's 960.
        self.emissionOnBtn = CreativeButton(glow, "emissionOnBtn", "Ground Glow On", kit::Orange, 470);
        self.emissionOffBtn = CreativeButton(glow, "emissionOffBtn", "Ground Glow Off", kit::Orange, 470);

        // Over the board, which this panel does not need.
        const kit::Widget pickers = kit::Box(panel.frame, {820, 720}, "pickers").At(ui::Bottom, {0, -420});
        // The pickers overlap, so they all start hidden and OpenPicker shows one. Each begins with
        // its target's default colour, which the field initialisers have set by now.
        self.groundColorPicker = kit::ColorPicker(pickers, "groundColorPicker", self.defaultGroundColor).Hidden();
        self.wallColorPicker = kit::ColorPicker(pickers, "wallColorPicker", self.defaultWallColor).Hidden();
        self.gridColorPicker = kit::ColorPicker(pickers, "gridColorPicker", self.defaultGridColor).Hidden();
    });
}

}  // namespace vintral
