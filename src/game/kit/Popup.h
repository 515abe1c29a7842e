#pragma once

#include "game/kit/Widget.h"

namespace vintral::kit {

struct PopupOptions {
    Color frame = Frame;
    Color ribbon = Accent;
    /// Empty for no exit button.
    std::string exitName = "exitButton";
    float width = PopupWidth;
};

/// A panel with a title ribbon and an exit button. It is a column: what is added to it lines up from the top, and
/// it grows to hold that unless given a Height. Its Ref<ui::CanvasGroup> fades all of it.
class Dialog : public Widget {
public:
    Dialog(NodeArg parent, std::string title, const PopupOptions& options = {});

    /// Converts to the title's Ref<ui::Text>.
    Widget Title() const { return (*this)["ribbon"]; }
    Widget Exit() const { return (*this)[_exitName]; }

private:
    std::string _exitName;
};

/// Makes `root` a whole popup: it covers the screen, with a dim of its own and a Dialog over that.
class Popup : public Dialog {
public:
    Popup(NodeArg root, std::string title, const PopupOptions& options = {});

    Widget Dim() const { return _dim; }

private:
    Popup(Widget dim, NodeArg root, std::string title, const PopupOptions& options);

    Widget _dim;
};

}  // namespace vintral::kit
