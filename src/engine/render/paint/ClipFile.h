#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/Gl.h"

struct WebPAnimDecoder;

namespace engine {

/// An animated WebP. Its timing is read at once; pictures are decoded only for drawing.
class ClipFile {
public:
    /// Null when the file is missing or is no WebP.
    static std::shared_ptr<ClipFile> Open(const std::filesystem::path& file);

    explicit ClipFile(std::string bytes);
    ClipFile(const ClipFile&) = delete;
    ~ClipFile();

    Vec2i Size() const { return _size; }
    int FrameCount() const { return int(_durations.size()); }
    float FrameSeconds(int frame) const { return _durations.at(frame); }
    /// Premultiplied, top row first. Only while drawing.
    const gl::Texture& TextureOf(int frame);

private:
    std::string _bytes;
    Vec2i _size;
    std::vector<float> _durations;
    WebPAnimDecoder* _decoder = nullptr;
    int _decodedFrame = -1;
    std::optional<gl::Texture> _texture;
};

}  // namespace engine
