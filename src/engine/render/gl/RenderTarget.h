#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A picture to draw into: first the world, with depth, stencil and smoothed edges, then flat things over it.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i size);

    /// Binds and clears the buffers for the world.
    void BeginWorld(Color background) const;
    /// Smooths the world into the picture, and leaves that bound.
    void EndWorld() const;
    /// Binds and clears the picture, for a frame with no world.
    void BeginFlat(Color background) const;
    void BindForReading() const;

    const Texture& Picture() const { return _picture; }
    Vec2i Size() const { return _picture.Size(); }

private:
    void Begin(const Handle& framebuffer, Color background) const;

    Texture _picture;
    Handle _pictureBuffer;
    Handle _worldColor;
    Handle _worldDepth;
    Handle _worldBuffer;
};

}  // namespace engine::gl
