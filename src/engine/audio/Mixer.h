#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/Speaker.h"

namespace engine {

/// One playing of a clip.
struct Voice {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    double length = 0;
    double position = 0;
    Speaker::Channel channel = 0;
};

/// Keeps track of every voice, the same way with a speaker and without one. Used through Audio and AudioSource.
class Mixer {
public:
    static Mixer& Instance();
    Mixer();
    ~Mixer() { CloseSpeaker(); }

    /// The voice's id, or 0 with a fault reported when there is no such clip.
    uint64_t Start(Voice voice);
    void Stop(uint64_t id);
    bool HasJustStarted(std::string_view clip) const;
    /// Null once it has ended. A change is heard from the end of the step.
    Voice* Find(uint64_t id);

    void Preload(const std::string& clip);
    void ReopenSpeaker();
    void Step();
    /// Passes the voices' settings on to the speaker.
    void Sync();
    /// Null without a device.
    const Speaker* Output() const { return _speaker.get(); }

    bool paused = false;
    bool suspended = false;

private:
    bool IsRunning(const Voice& voice) const { return !voice.paused && !paused && !suspended; }
    bool HasEnded(const Voice& voice) const;
    std::optional<double> LengthOf(const std::string& clip);
    void Connect(Voice& voice);
    void Disconnect(Voice& voice);
    void CloseSpeaker();

    std::unique_ptr<Speaker> _speaker;
    std::map<uint64_t, Voice> _voices;
    std::map<std::string, std::optional<double>> _lengths;
    uint64_t _lastId = 0;
};

}  // namespace engine
