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
    OggFile(const OggFile&) = delete;
    ~OggFile() {
        if (_isOpen) ov_clear(&_file);
    }

    explicit operator bool() const { return _isOpen; }
    OggVorbis_File* Get() { return &_file; }

private:
    OggVorbis_File _file{};
    bool _isOpen;
};

constexpr int WholeFile = -1;

}  // namespace

std::optional<Clip> Clip::Load(std::string_view name) {
    OggFile file(name);
    if (!file) return {};
    const vorbis_info& info = *ov_info(file.Get(), WholeFile);
    Clip clip{info.channels, static_cast<int>(info.rate)};

    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int Signed = 1;
    std::array<int16_t, 4096> block;
    while (const long bytes = ov_read(file.Get(), reinterpret_cast<char*>(block.data()), sizeof block, BigEndian,
                                      sizeof(int16_t), Signed, nullptr)) {
        if (bytes < 0) return {};
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + bytes / sizeof(int16_t));
    }
    return clip;
}

std::optional<double> Clip::Seconds(std::string_view name) {
    OggFile file(name);
    if (!file) return {};
    return ov_time_total(file.Get(), WholeFile);
}

}  // namespace engine
