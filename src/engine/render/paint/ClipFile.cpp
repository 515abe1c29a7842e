/*
 * Reads the frame durations of an animated WebP up front and decodes its pictures only when a
 * texture is asked for. One decoder and one texture serve the whole clip, so each call to
 * TextureOf replaces the picture that the last one left there. Playing forward is cheap, while
 * going back decodes again from the first frame.
 */
#include "engine/render/paint/ClipFile.h"

#include <webp/demux.h>

#include "engine/core/Paths.h"

namespace engine {
namespace {

WebPData DataOf(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::shared_ptr<ClipFile> ClipFile::Open(const std::filesystem::path& file) {
    auto clip = std::make_shared<ClipFile>(Paths::ReadFile(file).value_or(""));
    // A failed read gives empty bytes, which hold no frames, so it ends here as well.
    return clip->FrameCount() > 0 ? clip : nullptr;
}

ClipFile::ClipFile(std::string bytes) : _bytes(std::move(bytes)) {
    const WebPData data = DataOf(_bytes);
    WebPDemuxer* demuxer = WebPDemux(&data);
    if (!demuxer) return;
    _size = Vec2i(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH), WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT));
    WebPIterator frame;
    for (bool more = WebPDemuxGetFrame(demuxer, 1, &frame); more; more = WebPDemuxNextFrame(&frame)) {
        _durations.push_back(float(frame.duration) / 1000);
    }
    WebPDemuxReleaseIterator(&frame);
    WebPDemuxDelete(demuxer);
}

ClipFile::~ClipFile() {
    WebPAnimDecoderDelete(_decoder);
}

const gl::Texture& ClipFile::TextureOf(int frame) {
    if (!_texture) {
        const std::vector<uint32_t> clear(size_t(_size.x) * _size.y);
        _texture.emplace(_size, gl::Texture::Format::Rgba, clear.data());
        const WebPData data = DataOf(_bytes);
        const WebPAnimDecoderOptions options{.color_mode = MODE_rgbA};
        // The decoder reads from _bytes without copying them, so they must stay unchanged while it
        // lives.
        _decoder = WebPAnimDecoderNew(&data, &options);
    }

    // A frame is stored as its changes to the one before.
    if (frame < _decodedFrame) {
        WebPAnimDecoderReset(_decoder);
        _decodedFrame = -1;
    }
    uint8_t* pixels = nullptr;
    int endTime = 0;
    while (_decodedFrame < frame && WebPAnimDecoderGetNext(_decoder, &pixels, &endTime)) ++_decodedFrame;
    // Only the last frame decoded is uploaded. Asking for the current frame again decodes nothing,
    // leaves pixels null and keeps the texture.
    if (pixels) _texture->Update({}, _size, pixels);
    return *_texture;
}

}  // namespace engine
