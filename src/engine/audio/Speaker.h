#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class ClipReader;

/// The sound device, with the clips that have been handed to it. A short clip is decoded whole, once; a long one, such
/// as music, is decoded as it plays, into a few short blocks queued on its channel.
class Speaker {
public:
    /// Something sounding on the device; 0 for nothing.
    using Channel = unsigned;

    /// A clip longer than this plays from its file.
    static constexpr double LongestDecoded = 8;
    /// Of a playing from a file: how many blocks wait on the device, and how long each is.
    static constexpr int QueuedBlocks = 4;
    static constexpr double BlockSeconds = 0.25;

    /// Null when there is no device.
    static std::unique_ptr<Speaker> Open();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    void Preload(const std::string& clip) { Buffer(clip); }
    /// The channel stands still at `fromSeconds` until SetRunning.
    Channel Prepare(const std::string& clip, bool loop, double fromSeconds);
    void SetLevels(Channel channel, float volume, float pitch);
    void SetRunning(Channel channel, bool running);
    bool HasEnded(Channel channel) const;
    void Release(Channel channel);
    /// Refills the blocks that the device has played. Called every step.
    void Step();

    /// Where in its clip the channel is playing.
    double PlayedSeconds(Channel channel) const;
    /// The sound that the device holds, in bytes: whole clips and queued blocks.
    size_t HeldBytes() const;

private:
    struct Block {
        unsigned buffer;
        int64_t frames;
    };
    struct Stream {
        std::unique_ptr<ClipReader> reader;
        bool loop = false;
        bool running = false;
        /// Everything to the end of a clip that does not loop is queued.
        bool isDrained = false;
        std::deque<Block> queue;
        /// Counted on from the start of the clip, past its end for a loop.
        int64_t queueStartFrame = 0;
    };

    Speaker() = default;
    unsigned Buffer(const std::string& clip);
    Channel PrepareStream(const std::string& clip, bool loop, double fromSeconds);
    /// Queues the next block into `buffer`; false, with the buffer left alone, when the clip has nothing more.
    bool Fill(Channel channel, Stream& stream, unsigned buffer);
    void Refill(Channel channel, Stream& stream);

    std::map<std::string, unsigned> _buffers;
    std::set<std::string> _streamed;
    std::map<Channel, Stream> _streams;
    std::vector<int16_t> _block;
};

}  // namespace engine
