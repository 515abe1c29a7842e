#pragma once

#include <typeinfo>

#include "engine/render/paint/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/kit/Theme.h"

namespace engine::ui {
class CanvasGroup;
class ScrollView;
}  // namespace engine::ui

namespace vintral::kit {

/// The node tag of a widget made a Marker.
inline constexpr const char* MarkerTag = "marker";

/// A picture as a parameter: a Sprite, the name of a file in assets/art, or an emoji.
struct Picture {
    Picture() = default;
    Picture(Sprite sprite) : sprite(sprite) {}
    Picture(const char* nameOrEmoji) : Picture(std::string(nameOrEmoji)) {}
    Picture(const std::string& nameOrEmoji);

    Sprite sprite;
};

/// A UI node while its screen is being laid out. It serves as a parent, and converts to the Ref that a field wants.
/// Keep the Ref, not the Widget.
class Widget {
public:
    Widget(NodeArg target);

    // Place and size. A new widget sits in the middle of its parent, or next in line in a row, column or grid.

    /// Puts its pivot (the middle at first) `offset` from that place in the parent, y up. It leaves any layout.
    Widget At(Vec2 anchor, Vec2 offset = {}) const;
    /// From the middle of the parent.
    Widget At(float x, float y) const { return At(ui::Center, {x, y}); }
    /// Covers the parent. It leaves any layout.
    Widget Fill(ui::Insets insets = {}) const;
    /// Runs along the whole of one edge (ui::Top, Bottom, Left or Right). It leaves any layout.
    Widget Dock(Vec2 edge, float thickness) const;
    /// A label, row or column stops fitting its content on an axis whose size is given.
    Widget Size(Vec2 size) const { return Width(size.x).Height(size.y); }
    Widget Width(float width) const;
    Widget Height(float height) const;
    Widget Pivot(Vec2 pivot) const;
    Widget Scaled(float scale) const;
    /// Anticlockwise.
    Widget Turned(float degrees) const;
    /// Takes the spare room of its row or column.
    Widget Flexible(float share = 1) const;

    // Of a row, column, grid or popup.

    Widget Padding(ui::Insets insets) const;
    Widget Spacing(float spacing) const;
    /// Where the children gather. For a label: where its words do, and its pivot.
    Widget Align(Vec2 place) const;

    // Looks.

    /// The colour of a widget's felt or frame, the tint of a picture, or the plain colour of a label.
    Widget Colored(Color color) const;
    /// A label in white, with a dark outline of that hue.
    Widget Outlined(Color hue = Frame) const;
    /// A label of a player's name: as typed, on one line, shrinking no smaller than SmallestSize, and ending in ".."
    /// where it is too wide even then.
    Widget AsName() const;
    /// Of its own graphic. To fade its children too, take its Ref<ui::CanvasGroup>.
    Widget Alpha(float alpha) const;
    /// The corner radius.
    Widget Rounded(float radius) const;
    /// Hides whatever its children have outside it.
    Widget Clipped() const;
    /// A band of light sweeps over it now and then.
    Widget Shining() const;
    Widget Named(std::string name) const;
    Widget Hidden() const;
    /// A badge, tag or caption that sits on the edge of what it belongs to, and must keep off its neighbours. On a
    /// button it takes the button's presses, where it hangs over the button's edge too: it is made after the button.
    Widget Marker() const;

    // Input.

    /// Makes any widget a button. `name` is that of the field that holds it.
    Widget AsButton(std::string name) const;
    Widget GreyWhenLocked() const;
    /// Stops taps from reaching what is behind it.
    Widget Blocking(bool blocks = true) const;
    /// A listener of the layout: ui::Button::onClick.Clear() spares it.
    Widget OnClick(Owner owner, Action action) const;
    template <class Self, class Class, class Result>
    Widget OnClick(Self& self, Result (Class::*method)()) const {
        return OnClick(self, [&self, method] { (self.*method)(); });
    }

    // Wiring.

    /// The named part of a widget, at any depth. Throws when there is none.
    Widget operator[](std::string_view part) const;
    /// Its own `T`, or else the only one below it; throws when there are none or several. A CanvasGroup is added on
    /// demand, and a ScrollView is the one that the widget is in.
    template <class T>
    operator Ref<T>() const;
    /// Sets fields in the middle of a chain.
    template <class... T>
    Widget Into(Ref<T>&... fields) const {
        ((fields = operator Ref<T>()), ...);
        return *this;
    }

    operator Node&() const { return *_node; }
    operator NodeArg() const { return *_node; }
    Node* operator->() const { return _node; }

private:
    using Test = bool (*)(Component*);
    Component& Find(Test test, const std::type_info& type) const;
    Ref<ui::CanvasGroup> OwnGroup() const;
    Ref<ui::ScrollView> EnclosingScrollView() const;
    void LeaveLayout() const;
    void StopFitting(bool width, bool height) const;

    Node* _node;
};

template <class T>
Widget::operator Ref<T>() const {
    if constexpr (std::same_as<T, Node>) {
        return _node;
    } else if constexpr (std::same_as<T, ui::CanvasGroup>) {
        return OwnGroup();
    } else if constexpr (std::same_as<T, ui::ScrollView>) {
        return EnclosingScrollView();
    } else {
        return static_cast<T&>(Find([](Component* part) { return dynamic_cast<T*>(part) != nullptr; }, typeid(T)));
    }
}

}  // namespace vintral::kit
