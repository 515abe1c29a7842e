#pragma once

#include "engine/render/paint/ShapeStyle.h"
#include "engine/ui/Image.h"

namespace engine::ui {

/// A rounded rectangle, pill, circle, glow or sunburst, sharp at any size.
class Shape : public Graphic {
public:
    Shape() = default;
    explicit Shape(const ShapeStyle& style) : style(style) {}

    ShapeStyle style;
    /// Straight fills only. The filled piece keeps its round ends.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    void Paint(Painter& painter) override;
};

}  // namespace engine::ui
