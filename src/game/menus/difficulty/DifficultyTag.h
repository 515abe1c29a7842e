#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// The announcement of a hard level: two ribbons that fly in from the sides, one after the other.
class DifficultyTag final : public Component {
public:
    /// Inactive. About 800 by 400, in the middle of `parent`.
    static Ref<DifficultyTag> Build(Node& parent, int difficulty);

    void Open();
    void Close();

private:
    void OpenSecond();

    Ref<ui::CanvasGroup> first;
    Ref<ui::CanvasGroup> second;
    Vec2 firstTargetRect{0, 90};
    Vec2 secondTargetRect{0, -100};
    float initialFirstTargetRectX = 0;
    float initialSecondTargetRectX = 0;
};

}  // namespace vintral
