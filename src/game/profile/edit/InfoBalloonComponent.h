#pragma once

#include <array>

#include "game/kit/Ui.h"

namespace vintral {

/// The hint over a locked frame: a balloon whose notch points at the cell's column, left, middle or right. It goes by
/// itself after a while, or at the next tap.
class InfoBalloonComponent final : public Component {
public:
    static Ref<InfoBalloonComponent> Build(Node& parent);

    /// `type` 0 to 2 is the column; any other shows nothing.
    void Open(float positionY, int type, const std::string& infoText);
    void Close();

    /// Above the cell, in the parent's units.
    float positionYOffset = 260;

private:
    void OnDestroy() override;

    /// Left, middle and right.
    std::array<Ref<Node>, 3> balloons;
    std::array<Ref<ui::Text>, 3> texts;
    Tween _show;
    Tween _autoClose;
};

}  // namespace vintral
