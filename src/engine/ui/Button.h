#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// Clicked through any graphic at or below its node that takes input.
class Button final : public Control {
public:
    static constexpr bool Copyable = true;

    /// The listeners that the screen's layout has wired. They run first.
    Event<> onLayoutClick;
    /// The listeners added at run time. Clearing them, even during the click, spares those of the layout.
    Event<> onClick;

private:
    void OnClick() override {
        onLayoutClick.Raise();
        onClick.Raise();
    }
};

}  // namespace engine::ui
