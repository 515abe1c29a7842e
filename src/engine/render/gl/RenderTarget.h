#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A picture to draw into: first the world, with depth, stencil and smoothed edges, then flat things over it.
class RenderTarget {
public:
    enum class Smoothing {
        Samples,  ///< four samples to a pixel
        Filter,   ///< one, blurred along the edges afterwards: quicker on a software renderer
    };

    RenderTarget(Vec2i size, Smoothing smoothing);

    bool Is(Vec2i size, Smoothing smoothing) const { return size == Size() && smoothing == _smoothing; }

    /// Binds and clears the buffers for the world.
    void BeginWorld(Color background) const;
    /// Smooths the world into the picture, and leaves that bound.
    void EndWorld() const;
    /// Binds and clears the picture, for a frame with no world.
    void BeginFlat(Color background) const;
    /// Binds the picture as it is.
    void BindForDrawing() const;
    void BindForReading() const;
    /// Copies those rectangles of the picture's pixels, rounded to whole ones, into the same pixels of the target
    /// bound for drawing, which is of its size.
    void CopyParts(std::span<const Rect> parts) const;

    const Texture& Picture() const { return _picture; }
    Vec2i Size() const { return _picture.Size(); }

private:
    void Bind(const Handle& framebuffer) const;
    void Begin(const Handle& framebuffer, Color background) const;

    /// Made when a world is first drawn: flat frames, as most screens of menus are, need none of them.
    struct World {
        Handle samples;
        std::optional<Texture> pixels;
        Handle depth;
        Handle buffer;
    };
    const World& WorldBuffers() const;

    Smoothing _smoothing;
    Texture _picture;
    Handle _pictureBuffer;
    mutable std::optional<World> _world;
};

}  // namespace engine::gl
