#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {
class HQText;
}

namespace vintral::RainbowYarnSystem {

/// Celebrates the armed rainbow yarn: its picture leaps from the meter to the middle, and a tap sends it back.
class RainbowYarnRewardUI final : public Component {
public:
    static Ref<RainbowYarnRewardUI> Build(Node& parent);

    void Show(Node& from, Node& to, const std::string& subtitle);
    void CloseNow();

    Event<> OnClosed;

private:
    void SnapshotLike(Node& from);
    Routine Enter();
    Routine Leave();
    Tween FlyBack();
    void SpawnArriveParticleAtTarget();

    Ref<ui::CanvasGroup> panelGroup;
    Ref<ui::Button> fullScreenButton;
    Ref<ui::Image> blackScreen;
    /// Where the picture lands. Its children, the rays and the sparkles, show while it is there.
    Ref<Node> centerAnchor;
    Ref<Node> rewardImage;
    Ref<ui::CanvasGroup> rewardCanvasGroup;
    Ref<HQText> titleHQText;
    Ref<ui::Text> amountText;
    Ref<ui::Text> tapText;
    Ref<Node> _to;
};

}  // namespace vintral::RainbowYarnSystem
