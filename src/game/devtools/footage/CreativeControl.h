#pragma once

#include "game/Game.h"
#include "game/kit/Widget.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

/// A value of the footage panels that a slider edits and the store keeps, under its key.
struct CreativeSetting {
    std::string_view key;
    float lo, hi;
    /// Shows the value, a format with one place.
    std::string_view label;
    /// Whole steps, kept as an int: lo + s (hi - lo), cut to an integer.
    bool isWhole = false;

    /// What the store holds, or `unset`.
    float Stored(float unset) const;
    void Store(float value) const;
    /// The value at a slider position, as it is stored.
    float ValueAt(float position) const;
    float PositionOf(float value) const;
};

/// A slider of the footage panels with its label. The panel maps the slider's 0..1 onto a range of values.
struct CreativeControl {
    /// Of the label and the slider together.
    static constexpr float Height = 144;

    Ref<ui::Slider> scrollbar;
    Ref<ui::Text> text;

    /// A label over a slider that can be dragged, `width` wide.
    static CreativeControl Build(NodeArg parent, std::string name, float width);

    /// lo + s (hi - lo), with s clamped to 0..1.
    static float ValueAt(float position, float lo, float hi);
    /// (v - lo) / (hi - lo), clamped to 0..1.
    static float PositionOf(float value, float lo, float hi);

    /// Puts the slider at `position`, wires it to `handler` in place of any earlier one, and calls the handler with
    /// that position.
    void Start(float position, Owner owner, std::function<void(float)> handler) const;
    /// Starts the slider at `position` for `setting`: each move hands the value to `apply`, shows it in the label and
    /// stores it, and writes the store to disk.
    void Start(float position, const CreativeSetting& setting, Owner owner, std::function<void(float)> apply) const;
};

/// The inner width of a panel, which its rows fill.
inline constexpr float CreativeRowWidth = 960;

/// A panel of the overlay, over the fabrics and clear of the board, hidden at first: a column of rows that scrolls
/// when `scrolls`, under a ribbon with the title.
struct CreativePanel {
    /// The tallest that leaves the board free.
    static constexpr float MostHeight = 1100;

    CreativePanel(NodeArg overlay, std::string name, std::string title, float height = MostHeight,
                  bool scrolls = false);

    Ref<Node> frame;
    Ref<Node> rows;
};

/// A button of a panel's rows.
kit::Widget CreativeButton(NodeArg parent, std::string name, std::string caption, Color color = kit::Neutral,
                           float width = 300);

/// A switch with its label, `width` wide together.
kit::Widget CreativeSwitch(NodeArg parent, std::string name, std::string label, float width);

/// Writes the store to disk, as every slider of the panels does after writing its value.
void FlushCreativeValue();

}  // namespace vintral
