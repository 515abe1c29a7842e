#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// A red dot on the corner of its parent, which shows while it has something to say.
class BadgeNotificationComponent final : public Component {
public:
    static Ref<BadgeNotificationComponent> Build(Node& parent, float size = 76);

    /// An empty text hides it.
    void Set(const std::string& text);

private:
    Ref<Node> badgeRoot;
    Ref<ui::Text> badgeText;
};

}  // namespace vintral
