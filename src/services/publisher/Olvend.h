#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "services/publisher/IOlvendStorage.h"
#include "services/publisher/Params.h"

namespace OlvendSDK {

struct OlvendLevel;

/// The game's gateway to the publisher: analytics, the remote copy of the save, and the publisher's screens.
class Olvend {
public:
    static constexpr int NoLevel = -1;

    static void Event(std::string_view type, int level, const Params& parameters = {},
                      std::string_view originalLevelId = {});
    static void LevelStarted(int level, std::string_view originalLevelId, const Params& parameters);
    static void LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters);
    static void LevelFailed(int level, std::string_view originalLevelId, const Params& parameters);
    static void Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount,
                            std::string_view source);
    static void AdEventV2(std::string_view type, std::string_view json);
    static void InterstitialEvent(std::string_view type, const OlvendLevel& level, std::string_view source,
                                  std::string_view adUuid, int result, std::string_view mediationInfo);
    static void RewardedEvent(std::string_view type, const OlvendLevel& level, std::string_view category,
                              std::string_view source, std::string_view item, std::string_view adUuid, int result,
                              std::string_view mediationInfo);

    /// Binds the save for the rest of the run; a second binding is refused. With `autoClaim` the remote copy is
    /// written into the model at once, provided that it is newer than what the device holds.
    static void LoadStorage(std::unique_ptr<IOlvendStorage> model, bool autoClaim);
    static void SaveStorage();

    static void ShowFAQ();
    static void ShowSettingsView();

    /// Gives the game its sound back after a full-screen advert.
    static engine::Routine ResetSoundWithDelay();

    static inline engine::Event<> OnLevelCompleted;
    static inline engine::Event<> OnCollectibleClaimed;

    /// The publisher's screens are drawn by the game, in its own look, when these are raised.
    static inline engine::Event<> OnSupportRequested;
    static inline engine::Event<> OnPrivacySettingsRequested;
    static inline engine::Event<std::string> OnWebViewRequested;
};

namespace OlvendAndroid {
void openURLInWebView(std::string_view url);
}

namespace OlvendStoreReview {
/// Does nothing on this platform, and never calls back.
void RequestReview(const std::function<void(bool)>& onResult);
}  // namespace OlvendStoreReview

}  // namespace OlvendSDK
