#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"

namespace engine::ui {

Graphic::Graphic() : _transform(RectOf(node)) {}

void Graphic::PreferredSizeChanged() {
    MarkLayoutStale(node);
}

}  // namespace engine::ui
