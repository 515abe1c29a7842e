/*
 * Plays clips through OpenAL, one source per channel, by two routes. Short clips are decoded into
 * buffers that are kept and shared between channels; long ones get a Stream, whose reader fills a
 * small queue of buffers that belong to that channel alone. Buffer decides the route once per
 * name, and Prepare follows it. Streams depend on Step coming often enough to replace played
 * blocks before the queue runs dry. The current OpenAL context is shared state that all the calls
 * rely on, from Open to the destructor.
 */
#include "engine/audio/Speaker.h"

#include <cmath>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include "engine/audio/Clip.h"
#include "engine/host/QuietDrivers.h"

namespace engine {
namespace {

ALint StateOf(Speaker::Channel channel) {
    // Stands if the query fails, so a channel that is not valid counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

ALenum FormatOf(int channels) {
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

size_t SizeOf(ALuint buffer) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    return static_cast<size_t>(bytes);
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    const QuietDrivers quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // No voice is sent to an effect. The device makes room in each of its 256 voices for every send that it allows,
    // about 0.8 MB for its default two.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    while (!_streams.empty()) Release(_streams.begin()->first);
    // OpenAL refuses to delete a buffer that a source still uses, so channels of short clips must
    // be released beforehand. Mixer::CloseSpeaker does that by disconnecting every voice first.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    // A context must not be current when it is destroyed, so it is detached first, and the device
    // is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned Speaker::Buffer(const std::string& name) {
    if (_streamed.contains(name)) return AL_NONE;
    const auto found = _buffers.find(name);
    if (found != _buffers.end()) return found->second;
    // A clip of exactly 8 seconds is still decoded whole. One that cannot be opened counts as 0
    // seconds and takes that route too.
    if (Clip::Seconds(name).value_or(0) > LongestDecoded) {
        _streamed.insert(name);
        return AL_NONE;
    }
    ALuint& buffer = _buffers[name];
    // Stays AL_NONE when loading fails, so the name is found in the map next time and not decoded
    // again.
    buffer = AL_NONE;
    if (const std::optional<Clip> clip = Clip::Load(name)) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(clip->channels), clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->rate);
    }
    return buffer;
}

Speaker::Channel Speaker::Prepare(const std::string& clip, bool loop, double fromSeconds) {
    // Comes before the look into `_streamed`, because this call is what puts a long clip there.
    // AL_NONE alone would not tell a long clip from a failed one.
    const ALuint buffer = Buffer(clip);
    if (_streamed.contains(clip)) return PrepareStream(clip, loop, fromSeconds);
    Channel channel = 0;
    if (buffer != AL_NONE) alGenSources(1, &channel);
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loop);
    alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    return channel;
}

Speaker::Channel Speaker::PrepareStream(const std::string& clip, bool loop, double fromSeconds) {
    auto reader = std::make_unique<ClipReader>(clip);
    // The length must be positive, because PlayedSeconds divides by it.
    if (!*reader || reader->Frames() <= 0) return 0;
    Channel channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    // 1.5 seconds at 44100 Hz is frame 66150. For a loop it may lie past the end: SeekFrame wraps
    // it, and PlayedSeconds wraps the sum later.
    const auto startFrame = static_cast<int64_t>(std::llround(fromSeconds * reader->Rate()));
    reader->SeekFrame(startFrame);
    Stream& stream = _streams[channel];
    stream.reader = std::move(reader);
    stream.loop = loop;
    stream.queueStartFrame = startFrame;
    // Queues up to four blocks of 0.25 seconds, one second in all at normal pitch. A clip near its
    // end fills fewer.
    for (int block = 0; block < QueuedBlocks; ++block) {
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        if (!Fill(channel, stream, buffer)) {
            alDeleteBuffers(1, &buffer);
            break;
        }
    }
    return channel;
}

bool Speaker::Fill(Channel channel, Stream& stream, unsigned buffer) {
    if (stream.isDrained) return false;
    const int channels = stream.reader->Channels();
    // Rounded to whole frames before multiplying by the channels, so that a block never splits a
    // frame: 44100 Hz stereo gives 11025 frames, 22050 samples. All streams share `_block`, which
    // works because alBufferData copies it.
    _block.resize(static_cast<size_t>(std::lround(BlockSeconds * stream.reader->Rate())) * channels);
    const size_t samples = stream.reader->Read(_block, stream.loop);
    // Read comes up short only at the end or at damage, and either way nothing more is read for
    // this stream. The samples it did give are still queued below.
    if (samples < _block.size()) stream.isDrained = true;
    if (samples == 0) return false;
    alBufferData(buffer, FormatOf(channels), _block.data(), static_cast<ALsizei>(samples * sizeof(int16_t)),
                 stream.reader->Rate());
    alSourceQueueBuffers(channel, 1, &buffer);
    // Kept in the same order as the device's own queue, so the front is the block that will be
    // unqueued first.
    stream.queue.push_back({buffer, static_cast<int64_t>(samples) / channels});
    return true;
}

void Speaker::Step() {
    for (auto& [channel, stream] : _streams) Refill(channel, stream);
}

void Speaker::Refill(Channel channel, Stream& stream) {
    ALint played = 0;
    alGetSourcei(channel, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !stream.queue.empty(); --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(channel, 1, &buffer);
        // Moves the start past the block just removed: after the first 11025-frame block of a clip
        // played from 0, the queue starts at frame 11025. Left out, PlayedSeconds would fall back
        // by a block at each refill.
        stream.queueStartFrame += stream.queue.front().frames;
        stream.queue.pop_front();
        // The played buffer is used again for the next block, and deleted once the stream has
        // nothing left to put in it.
        if (!Fill(channel, stream, buffer)) alDeleteBuffers(1, &buffer);
    }
    // A step that came late lets the device play every block and stop; it goes on with the new ones.
    if (stream.running && !stream.queue.empty() && StateOf(channel) == AL_STOPPED) alSourcePlay(channel);
}

void Speaker::SetLevels(Channel channel, float volume, float pitch) {
    alSourcef(channel, AL_GAIN, volume);
    alSourcef(channel, AL_PITCH, pitch);
}

void Speaker::SetRunning(Channel channel, bool running) {
    const auto stream = _streams.find(channel);
    // Remembered so that Refill restarts a stream that ran dry only if it is meant to be running.
    if (stream != _streams.end()) stream->second.running = running;
    const ALint state = StateOf(channel);
    // A stopped channel is left alone: playing it would start an ended clip over. Refill deals
    // with streams that stopped for want of blocks.
    if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
    if (!running && state == AL_PLAYING) alSourcePause(channel);
}

bool Speaker::HasEnded(Channel channel) const {
    const auto stream = _streams.find(channel);
    // A stream that still has blocks to come may have stopped only because a refill was late, so
    // that is not its end.
    if (stream != _streams.end() && !stream->second.isDrained) return false;
    return StateOf(channel) == AL_STOPPED;
}

void Speaker::Release(Channel channel) {
    alSourceStop(channel);
    // The source goes before its queued buffers, which cannot be deleted while it holds them. The
    // buffer of a short clip stays in `_buffers` for later playings.
    alDeleteSources(1, &channel);
    const auto stream = _streams.find(channel);
    if (stream == _streams.end()) return;
    for (const Block& block : stream->second.queue) alDeleteBuffers(1, &block.buffer);
    _streams.erase(stream);
}

double Speaker::PlayedSeconds(Channel channel) const {
    const auto stream = _streams.find(channel);
    if (stream == _streams.end()) {
        ALfloat seconds = 0;
        alGetSourcef(channel, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    ALint offset = 0;
    alGetSourcei(channel, AL_SAMPLE_OFFSET, &offset);
    const ClipReader& reader = *stream->second.reader;
    // The device counts its offset from the start of the queue. In a 400000-frame loop with the
    // queue at 396900 and an offset of 5000, the sum 401900 wraps to 1900, about 0.04 seconds at
    // 44100 Hz.
    return static_cast<double>((stream->second.queueStartFrame + offset) % reader.Frames()) / reader.Rate();
}

size_t Speaker::HeldBytes() const {
    size_t bytes = 0;
    // Names whose clip failed to load have an entry without a buffer, and count as nothing.
    for (const auto& [clip, buffer] : _buffers) bytes += buffer != AL_NONE ? SizeOf(buffer) : 0;
    for (const auto& [channel, stream] : _streams) {
        for (const Block& block : stream.queue) bytes += SizeOf(block.buffer);
    }
    return bytes;
}

}  // namespace engine
