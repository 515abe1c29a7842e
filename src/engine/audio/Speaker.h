#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// The sound device, with the clips that have been handed to it.
class Speaker {
public:
    /// Something sounding on the device; 0 for nothing.
    using Channel = unsigned;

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

private:
    Speaker() = default;
    unsigned Buffer(const std::string& clip);

    std::map<std::string, unsigned> _buffers;
};

}  // namespace engine
