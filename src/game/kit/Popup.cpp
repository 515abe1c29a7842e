/*
 * Builds a panel as a fitted column with a ribbon and an exit button, and for a whole popup puts a
 * dim behind it.
 */
#include "game/kit/Popup.h"

#include "game/kit/Kit.h"

namespace vintral::kit {

Dialog::Dialog(NodeArg parent, std::string title, const PopupOptions& options)
    : Widget(Panel(parent, {options.width, 0}, options.frame)), _exitName(options.exitName) {
    constexpr float Side = (PopupWidth - PopupInnerWidth) / 2;
    // The layout is added before the ribbon because At excludes a child from its parent's layout
    // only if that layout already exists.
    auto& column = (*this)->Add<ui::StackLayout>(ui::Flow::Column, 56);
    column.fitHeight = true;
    column.padding = {Side, 170, Side, 124};

    Ribbon(*this, std::move(title), options.ribbon, {options.width - 280, 170}).At(ui::Top, {0, -8});
    if (!_exitName.empty()) ExitButton(*this, _exitName);
}

// The dim is made as an argument, so it joins `root` before the dialog does and lies under it.
Popup::Popup(NodeArg root, std::string title, const PopupOptions& options)
    : Popup(kit::Dim(root), root, std::move(title), options) {}

Popup::Popup(Widget dim, NodeArg root, std::string title, const PopupOptions& options)
    : Dialog(root, std::move(title), options), _dim(dim) {}

}  // namespace vintral::kit
