#pragma once

#include "game/Game.h"

namespace engine::ui {
class Particles;
class Text;
}  // namespace engine::ui

namespace vintral {

/// One stage of the win streak's bar: a win of the streak, lit with a tick once it is reached.
class ProgressBarStage final : public Component {
public:
    /// An unavailable stage shows nothing, as the short streak's stages between its wins.
    void SetState(bool isActive, bool playParticle);
    void SetLabel(const std::string& text);
    void SetAvailable(bool available);
    bool IsAvailable() const { return _available; }
    /// Where the stage stands on the screen, for what flies to it.
    Vec3 GetStageWorldPositionInCanvas() const;

    Ref<Node> activeImage;
    Ref<Node> inactiveImage;
    Ref<Node> tickImage;
    Ref<ui::Text> stageText;
    Color activeTextMaterial = colors::White;
    Color inactiveTextMaterial = colors::White;
    Ref<ui::Particles> stageParticle;

private:
    bool _available = true;
};

}  // namespace vintral
