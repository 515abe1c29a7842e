/*
 * Keeps a map of voices whose positions advance by fixed steps whether or not a speaker exists.
 * Each voice may also hold a speaker channel, and Connect and Disconnect tie the two together. A
 * step refills the speaker, moves the voices, removes the ended ones and then syncs, so a new
 * voice is first heard at the end of a step. A nonzero channel implies an open speaker, which is
 * why the code that uses a channel does not check `_speaker` again.
 */
#include "engine/audio/Mixer.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Clip.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/host/App.h"

namespace engine {

Mixer& Mixer::Instance() {
    static Static<Mixer> mixer;
    return *mixer;
}

Mixer::Mixer() {
    ReopenSpeaker();
}

uint64_t Mixer::Start(Voice voice) {
    // Copied because the voice is moved into the map before the event is raised.
    const std::string clip = voice.clip;
    const std::optional<double> length = LengthOf(clip);
    if (!length) {
        ReportFault(std::runtime_error(fmt::format("There is no sound clip \"{}\"", clip)));
        return 0;
    }
    voice.length = *length;
    Connect(voice);
    // Ids begin at 1 and are not reused, so 0 and the ids of ended voices match nothing.
    const uint64_t id = ++_lastId;
    _voices.emplace(id, std::move(voice));
    Audio::OnPlayed.Raise(clip);
    return id;
}

void Mixer::Stop(uint64_t id) {
    if (Voice* voice = Find(id)) Disconnect(*voice);
    _voices.erase(id);
}

bool Mixer::HasJustStarted(std::string_view clip) const {
    return std::ranges::any_of(
        _voices, [&](const auto& entry) { return entry.second.clip == clip && entry.second.position == 0; });
}

Voice* Mixer::Find(uint64_t id) {
    const auto found = _voices.find(id);
    return found == _voices.end() ? nullptr : &found->second;
}

void Mixer::Preload(const std::string& clip) {
    if (_speaker) _speaker->Preload(clip);
}

void Mixer::ReopenSpeaker() {
    if (!App::HasSound()) return;
    // Channels belong to the old device, so they are let go first. The voices keep their
    // positions, and Connect prepares new channels from there.
    CloseSpeaker();
    _speaker = Speaker::Open();
    if (!_speaker) Log::Info("There is no sound device; playing in silence.");
    for (auto& [id, voice] : _voices) Connect(voice);
}

void Mixer::Step() {
    if (_speaker) _speaker->Step();
    std::vector<uint64_t> ended;
    for (auto& [id, voice] : _voices) {
        if (IsRunning(voice)) voice.position += Time::StepSeconds * voice.pitch;
        // A 2-second loop at 2.5 goes back to 0.5, so its position stays short of its length.
        if (voice.loop) voice.position = std::fmod(voice.position, voice.length);
        if (HasEnded(voice)) ended.push_back(id);
    }
    // Done after the walk, since Stop erases from the map being walked.
    for (const uint64_t id : ended) Stop(id);
    Sync();
}

void Mixer::Sync() {
    for (const auto& [id, voice] : _voices) {
        if (!voice.channel) continue;
        _speaker->SetLevels(voice.channel, voice.volume, voice.pitch);
        _speaker->SetRunning(voice.channel, IsRunning(voice));
    }
}

bool Mixer::HasEnded(const Voice& voice) const {
    // Headless, the clock follows the steps, however fast they come, and so does the end of a clip.
    if (!voice.channel || App::IsHeadless()) return voice.position >= voice.length;
    return _speaker->HasEnded(voice.channel);
}

std::optional<double> Mixer::LengthOf(const std::string& clip) {
    // A missing clip is remembered as an empty entry, so its file is looked for only once.
    const auto [entry, isNew] = _lengths.try_emplace(clip);
    if (isNew) entry->second = Clip::Seconds(clip);
    return entry->second;
}

void Mixer::Connect(Voice& voice) {
    // A voice at its end gets no channel, and HasEnded then goes by its position.
    if (_speaker && voice.position < voice.length) {
        voice.channel = _speaker->Prepare(voice.clip, voice.loop, voice.position);
    }
}

void Mixer::Disconnect(Voice& voice) {
    if (voice.channel) _speaker->Release(std::exchange(voice.channel, 0));
}

void Mixer::CloseSpeaker() {
    for (auto& [id, voice] : _voices) Disconnect(voice);
    _speaker.reset();
}

}  // namespace engine
