#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// The most that every OpenGL ES 3 device offers.
constexpr int Samples = 4;

Handle NewFramebuffer() {
    Handle framebuffer = Handle::Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

Handle AttachStorage(GLenum attachment, GLenum format, Vec2i size, int samples) {
    Handle storage = Handle::Generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

}  // namespace

RenderTarget::RenderTarget(Vec2i size) : _picture(size, Texture::Format::Rgba) {
    _pictureBuffer = NewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Id(), 0);

    _worldBuffer = NewFramebuffer();
    _worldColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, Samples);
    _worldDepth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, Samples);
}

void RenderTarget::BeginWorld(Color background) const {
    Begin(_worldBuffer, background);
}

void RenderTarget::EndWorld() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _worldBuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureBuffer.Id());
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureBuffer.Id());
}

void RenderTarget::BeginFlat(Color background) const {
    Begin(_pictureBuffer, background);
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureBuffer.Id());
}

void RenderTarget::Begin(const Handle& framebuffer, Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, Size().x, Size().y);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::gl
