/*
 * Reads Ogg files through vorbisfile in two ways that share one owning handle and one 16-bit read
 * function. Clip::Load decodes everything into memory and gives nothing if any read fails.
 * ClipReader keeps its file open and hands out as much as each caller asks for, wrapping to the
 * start for loops.
 */
#include "engine/audio/Clip.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/Paths.h"

namespace engine {
namespace {

class OggFile {
public:
    explicit OggFile(std::string_view clip)
        : _isOpen(ov_fopen(Paths::Asset(fmt::format("sounds/{}.ogg", clip)).c_str(), &_file) == 0) {}
    // A copy would have ov_clear run twice on the same decoder state.
    OggFile(const OggFile&) = delete;
    ~OggFile() {
        if (_isOpen) ov_clear(&_file);
    }

    explicit operator bool() const { return _isOpen; }
    OggVorbis_File* Get() { return &_file; }

private:
    // Must stay declared above `_isOpen`: members are initialised in this order, and clearing
    // `_file` after ov_fopen had filled it would lose the open file.
    OggVorbis_File _file{};
    bool _isOpen;
};

constexpr int WholeFile = -1;

/// Decodes into `samples` from where the file stands: the bytes written, 0 at its end, or below 0 where it is damaged.
long ReadSome(OggVorbis_File* file, std::span<int16_t> samples) {
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int Signed = 1;
    return ov_read(file, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()), BigEndian,
                   sizeof(int16_t), Signed, nullptr);
}

}  // namespace

std::optional<Clip> Clip::Load(std::string_view name) {
    OggFile file(name);
    if (!file) return {};
    const vorbis_info& info = *ov_info(file.Get(), WholeFile);
    Clip clip{info.channels, static_cast<int>(info.rate)};
    const ogg_int64_t frames = ov_pcm_total(file.Get(), WholeFile);
    if (frames > 0) clip.samples.resize(static_cast<size_t>(frames) * info.channels);

    size_t filled = 0;
    std::array<int16_t, 4096> block;
    while (true) {
        // Straight into the clip while it has room; the length in the file's header is only a promise.
        const std::span<int16_t> into =
            filled < clip.samples.size() ? std::span(clip.samples).subspan(filled) : std::span(block);
        const long bytes = ReadSome(file.Get(), into);
        if (bytes < 0) return {};
        if (bytes == 0) break;
        const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
        // With 10000 samples promised and 12000 present, the last 2000 arrive through `block`.
        // Each insert leaves the vector exactly full, so later reads go through `block` too.
        if (into.data() == block.data()) clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + count);
        filled += count;
    }
    // Cuts off the silent tail when the file held less than its header said.
    clip.samples.resize(filled);
    return clip;
}

std::optional<double> Clip::Seconds(std::string_view name) {
    OggFile file(name);
    if (!file) return {};
    return ov_time_total(file.Get(), WholeFile);
}

class ClipReader::File : public OggFile {
public:
    using OggFile::OggFile;
};

ClipReader::ClipReader(std::string_view name) : _file(std::make_unique<File>(name)) {
    if (!*_file) return;
    const vorbis_info& info = *ov_info(_file->Get(), WholeFile);
    _channels = info.channels;
    _rate = static_cast<int>(info.rate);
    _frames = ov_pcm_total(_file->Get(), WholeFile);
}

// Defined here, where File is complete, because unique_ptr needs the full type to delete it.
ClipReader::~ClipReader() = default;

ClipReader::operator bool() const {
    return static_cast<bool>(*_file);
}

void ClipReader::SeekFrame(int64_t frame) {
    // Positions past the end wrap: frame 60000 of a 48000-frame clip becomes 12000. An unknown or
    // zero length goes to the start, which also avoids a division by zero.
    if (*_file) ov_pcm_seek(_file->Get(), _frames > 0 ? frame % _frames : 0);
}

size_t ClipReader::Read(std::span<int16_t> samples, bool loop) {
    if (!*_file) return 0;
    size_t filled = 0;
    bool hasWrapped = false;
    while (filled < samples.size()) {
        const long bytes = ReadSome(_file->Get(), samples.subspan(filled));
        // Unlike Clip::Load, keeps what was decoded before the damage; the caller sees a short
        // count.
        if (bytes < 0) break;
        if (bytes > 0) {
            filled += static_cast<size_t>(bytes) / sizeof(int16_t);
            hasWrapped = false;
            continue;
        }
        // At the end: a loop goes on from the first sample, unless the file has none to give.
        if (!loop || hasWrapped || ov_pcm_seek(_file->Get(), 0) != 0) break;
        // Cleared again by any read that gives data. Two ends in a row mean that the file is
        // empty, and without this flag the loop would never finish.
        hasWrapped = true;
    }
    return filled;
}

}  // namespace engine
