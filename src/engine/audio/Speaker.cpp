#include "engine/audio/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Clip.h"
#include "engine/host/QuietDrivers.h"

namespace engine {
namespace {

ALint StateOf(Speaker::Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    const QuietDrivers quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned Speaker::Buffer(const std::string& name) {
    const auto [entry, isNew] = _buffers.try_emplace(name, AL_NONE);
    if (!isNew) return entry->second;
    if (const std::optional<Clip> clip = Clip::Load(name)) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->rate);
    }
    return entry->second;
}

Speaker::Channel Speaker::Prepare(const std::string& clip, bool loop, double fromSeconds) {
    const ALuint buffer = Buffer(clip);
    Channel channel = 0;
    if (buffer != AL_NONE) alGenSources(1, &channel);
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loop);
    alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    return channel;
}

void Speaker::SetLevels(Channel channel, float volume, float pitch) {
    alSourcef(channel, AL_GAIN, volume);
    alSourcef(channel, AL_PITCH, pitch);
}

void Speaker::SetRunning(Channel channel, bool running) {
    const ALint state = StateOf(channel);
    if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
    if (!running && state == AL_PLAYING) alSourcePause(channel);
}

bool Speaker::HasEnded(Channel channel) const {
    return StateOf(channel) == AL_STOPPED;
}

void Speaker::Release(Channel channel) {
    alDeleteSources(1, &channel);
}

}  // namespace engine
