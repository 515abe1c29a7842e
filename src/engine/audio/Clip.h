#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded Ogg file of assets/sounds.
struct Clip {
    /// Nothing when the file is missing or damaged.
    static std::optional<Clip> Load(std::string_view name);
    /// The length alone, without decoding.
    static std::optional<double> Seconds(std::string_view name);

    int channels = 1;
    int rate = 0;
    /// Interleaved.
    std::vector<int16_t> samples;
};

/// Decodes an Ogg file of assets/sounds a block at a time, for a clip too long to hold decoded.
class ClipReader {
public:
    explicit ClipReader(std::string_view name);
    ClipReader(const ClipReader&) = delete;
    ~ClipReader();

    /// False when the file is missing or damaged.
    explicit operator bool() const;
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    /// Samples of one channel in the whole file.
    int64_t Frames() const { return _frames; }

    void SeekFrame(int64_t frame);
    /// Fills `samples` with whole frames from where it stands, going on from the start at the end when `loop`, and
    /// returns how many it wrote. Fewer than asked only at the end, or where the file is damaged.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    class File;
    std::unique_ptr<File> _file;
    int _channels = 1;
    int _rate = 0;
    int64_t _frames = 0;
};

}  // namespace engine
