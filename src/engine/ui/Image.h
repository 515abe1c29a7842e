#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Where a partly filled graphic grows from. The round ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture in the node's rectangle; with no sprite, a plain colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite(sprite) {}
    explicit Image(Color plain) { color = plain; }

    Sprite sprite;
    bool keepAspect = true;
    /// Nine-slice: margins of the sprite, in its own units, that do not stretch.
    Insets slices;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    /// When it fills the margins, a picture on the screen's edge is repeated through them, mirrored.
    void Paint(Painter& painter) override;

private:
    void PaintMarginCopies(Painter& painter, const Rect& whole) const;
};

/// The piece of `whole` that a straight fill covers.
Rect FilledPart(const Rect& whole, Fill fill, float amount);

}  // namespace engine::ui
