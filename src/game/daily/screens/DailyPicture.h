#pragma once

#include "engine/ui/Graphic.h"
#include "game/Game.h"

namespace vintral {

/// The day's picture drawn flat, as the board knitted it: a stitch of its colour at each knot's place, the whole
/// fitted into the rectangle with its shape kept.
class DailyPicture final : public ui::Graphic {
public:
    struct Stitch {
        /// The knot's place on the board: across, and from the picture's foot upwards.
        Vec2 place;
        Color color;
    };

    void Show(std::vector<Stitch> stitches, float spacing);
    const std::vector<Stitch>& Stitches() const { return _stitches; }

    void Paint(Painter& painter) override;

private:
    std::vector<Stitch> _stitches;
    float _spacing = 1;
};

}  // namespace vintral
