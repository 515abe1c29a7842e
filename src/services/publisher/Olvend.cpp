/*
 * Hands the game's requests on: storage calls go to RemoteStorage after a log line, and screen
 * requests are raised as events for the game to answer.
 */
#include "services/publisher/Olvend.h"

#include "engine/audio/Audio.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteStorage.h"

namespace OlvendSDK {

namespace {
constexpr float SoundResetDelay = 3;
}

void Olvend::LoadStorage(std::unique_ptr<IOlvendStorage> model, bool autoClaim) {
    OlvendLog::Log("STORAGE", "Loading storage data");
    RemoteStorage::Bind(std::move(model), autoClaim);
}

void Olvend::SaveStorage() {
    OlvendLog::Log("STORAGE", "Saving storage data");
    RemoteStorage::Upload();
}

void Olvend::ShowFAQ() {
    OnSupportRequested.Raise();
}

void Olvend::ShowSettingsView() {
    OnPrivacySettingsRequested.Raise();
}

engine::Routine Olvend::ResetSoundWithDelay() {
    // Only the routine waits; the game runs on for these three seconds.
    co_await engine::Seconds(SoundResetDelay);
    engine::Audio::ResetOutput();
}

void OlvendAndroid::openURLInWebView(std::string_view url) {
    // The event carries a string of its own, so listeners do not depend on the caller's view.
    Olvend::OnWebViewRequested.Raise(std::string(url));
}

void OlvendStoreReview::RequestReview(const std::function<void(bool)>&) {}

}  // namespace OlvendSDK
