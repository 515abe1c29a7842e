#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/Math.h"

namespace engine {

/// A picture's pixels as its file holds them: 8-bit red, green, blue and opacity, not premultiplied, the bottom row
/// first and each row from the left. For reading pixel art, where a pixel's colour is data, unlike `Bitmap`.
struct StraightPixels {
    using Pixel = glm::u8vec4;

    Vec2i size;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    /// A PNG or another format that SDL_image reads; nothing when the file cannot be read as a picture.
    static std::optional<StraightPixels> Read(const std::filesystem::path& file);
    /// As a PNG. Throws when it cannot.
    void WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine
