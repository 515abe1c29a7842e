#include "engine/core/Screen.h"

namespace engine::Screen {
namespace {

Vec2i pixels{540, 960};

}  // namespace

Vec2i Size() {
    return pixels;
}

void SetSize(Vec2i size) {
    pixels = glm::max(size, Vec2i(1));
}

float Aspect() {
    return static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
}

}  // namespace engine::Screen
