/*
 * Keeps a picture texture with its own framebuffer, and on demand a second framebuffer where a
 * world is drawn with depth and stencil. A frame with a world runs BeginWorld, the drawing, then
 * EndWorld, which resolves the samples or runs the edge filter into the picture. A flat frame
 * starts with BeginFlat and draws straight into the picture. Either way the picture ends up bound
 * for drawing.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

/// The most that every OpenGL ES 3 device offers.
constexpr int Samples = 4;

// The new framebuffer stays bound, because the two helpers below attach to whatever is bound at
// that moment.
Handle NewFramebuffer() {
    Handle framebuffer = Handle::Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

void AttachTexture(const Texture& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

Handle AttachStorage(GLenum attachment, GLenum format, Vec2i size, int samples) {
    Handle storage = Handle::Generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

}  // namespace

RenderTarget::RenderTarget(Vec2i size, Smoothing smoothing)
    : _smoothing(smoothing), _picture(size, Texture::Format::Rgba) {
    _pictureBuffer = NewFramebuffer();
    AttachTexture(_picture);
}

const RenderTarget::World& RenderTarget::WorldBuffers() const {
    if (_world) return *_world;
    World& world = _world.emplace();
    world.buffer = NewFramebuffer();
    if (_smoothing == Smoothing::Samples) {
        world.samples = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), Samples);
    } else {
        AttachTexture(world.pixels.emplace(Size(), Texture::Format::Rgba));
    }
    // Colour and depth need equal sample counts or the framebuffer is incomplete: 0 beside a plain
    // texture, 4 beside multisampled storage.
    world.depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Size(), world.pixels ? 0 : Samples);
    return world;
}

void RenderTarget::BeginWorld(Color background) const {
    Begin(WorldBuffers().buffer, background);
}

void RenderTarget::EndWorld() const {
    const World& world = WorldBuffers();
    // This binds the picture for both drawing and reading; the blit below then redirects only the
    // reading side to the world.
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureBuffer.Id());
    if (world.pixels) {
        world.pixels->Bind();
        CoverTarget(EdgeFilterProgram());
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, world.buffer.Id());
        // Averages the samples of each pixel. Such a resolve needs the same rectangle on both
        // sides, so it cannot scale.
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

void RenderTarget::BeginFlat(Color background) const {
    Begin(_pictureBuffer, background);
}

void RenderTarget::BindForDrawing() const {
    Bind(_pictureBuffer);
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureBuffer.Id());
}

void RenderTarget::CopyParts(std::span<const Rect> parts) const {
    // Drawn, not blitted: before each blit a software driver finishes all that is queued, waking all its threads.
    glViewport(0, 0, Size().x, Size().y);
    _picture.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& part : parts) {
        // Rounding the edges, not the size, lets neighbours meet: 0 to 10.4 and 10.4 to 20 become
        // 0 to 10 and 10 to 20.
        const Vec2i from = glm::round(part.min), to = glm::round(part.max);
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        CoverTarget(CopyProgram());
    }
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Bind(const Handle& framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Begin(const Handle& framebuffer, Color background) const {
    Bind(framebuffer);
    const float alpha = background.a;
    // The picture holds premultiplied colour: white at alpha 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::gl
