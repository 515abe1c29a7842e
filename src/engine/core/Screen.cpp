/*
 * Holds the sizes of the window and the picture, which `SetSize` and `FitInto` update together
 * with the margin between them. Sizes are at least 1, so `Aspect` cannot divide by zero.
 */
#include "engine/core/Screen.h"

namespace engine::Screen {
namespace {

Vec2i pixels{540, 960};
Vec2i window = pixels;
Vec2i origin{0, 0};

}  // namespace

Vec2i Size() {
    return pixels;
}

void SetSize(Vec2i size) {
    pixels = window = glm::max(size, Vec2i(1));
    origin = {0, 0};
}

float Aspect() {
    return static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
}

void FitInto(Vec2i windowSize) {
    window = glm::max(windowSize, Vec2i(1));
    // A 1000 by 1000 window gives limits of 750 and 2222, so a 750 by 1000 picture with its origin
    // at 125, 0.
    const Vec2i limit{window.y * 3 / 4, window.x * 20 / 9};
    pixels = glm::max(glm::min(window, limit), Vec2i(1));
    origin = (window - pixels) / 2;
}

Vec2i WindowSize() {
    return window;
}

Vec2i Origin() {
    return origin;
}

}  // namespace engine::Screen
