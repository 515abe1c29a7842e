/*
 * Assembles the first scene and leaves it once the logo time is over and the game is ready.
 * InstallPublisher fills the remote configuration, then adds the SDK's object, a camera, the logo
 * and the Handover, whose routine loads the game's scene.
 */
#include "services/publisher/Publisher.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "services/publisher/BrevandAds.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/OlvendStudioLogoHelper.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr int GamesFirstScene = 1;

/// Hands over to the game when the first scene has done its work.
class Handover final : public Component {
public:
    explicit Handover(const PublisherSettings& settings)
        : _logoSeconds(settings.logoSeconds), _isGameReady(settings.isGameReady) {}

private:
    void OnStart() override {
        // Announced before the wait begins, not when the scene is left.
        BrevandAdsLoad::FirstSceneLoading();
        StartRoutine(Run());
    }

    Routine Run() {
        // The waits follow one another: readiness is first asked after the logo time, then once a
        // step until it is true.
        co_await RealSeconds(_logoSeconds);
        while (!_isGameReady()) co_await NextStep();
        Scenes::Load(GamesFirstScene);
    }

    float _logoSeconds;
    std::function<bool()> _isGameReady;
};

}  // namespace

void InstallPublisher(Node& root, PublisherSettings settings) {
    RemoteConfig& config = RemoteConfig::GetInstance();
    // Must come before OlvendCore is added, because its OnCreate reads this configuration. The
    // move empties only this field; the rest of settings is still used below.
    config.variables = std::move(settings.configuration);
    config.userTag = config.Get("user_tag", "default");
    OlvendLog::SetEnabled(config.GetBool("olvend_logs_enabled", false));

    root.AddChild("OlvendCore").Add<OlvendCore>(settings.gameId, settings.gameSecret);
    root.AddChild("Camera").Add<Camera>();
    OlvendStudioLogoHelper::Build(root);
    root.AddChild("Handover").Add<Handover>(settings);
}

}  // namespace OlvendSDK
