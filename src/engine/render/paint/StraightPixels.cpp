/*
 * Reads and writes picture files through SDL surfaces, turning the rows over each way: files run
 * from the top down, the pixels here from the bottom up. Colours are copied without multiplying
 * them by opacity.
 */
#include "engine/render/paint/StraightPixels.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

using SurfaceOwner = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<StraightPixels> StraightPixels::Read(const std::filesystem::path& file) {
    const SurfaceOwner loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // Whatever the file's own format, the loop below can then count on four bytes a pixel, in the
    // order red, green, blue, opacity.
    const SurfaceOwner surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    StraightPixels picture{{surface->w, surface->h}, {}};
    picture.pixels.resize(size_t(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // The file's first row is its top.
        const uint8_t* in = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4) picture.At(x, y) = {in[0], in[1], in[2], in[3]};
    }
    return picture;
}

void StraightPixels::WritePng(const std::filesystem::path& file) const {
    std::vector<Pixel> topFirst(pixels.size());
    // Of three rows, row 0 goes to row 2.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) topFirst[size_t(size.y - 1 - y) * size.x + x] = At(x, y);
    }
    // The surface borrows these pixels instead of copying them, so `topFirst` must outlive it.
    const SurfaceOwner surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace engine
