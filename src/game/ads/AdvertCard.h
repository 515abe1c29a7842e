#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui

namespace mediation {
class LocalMediationSdk;
enum class AdFormat;
}  // namespace mediation

namespace vintral {

/// The placeholder that the local mediation shows for a full-screen advert. As under a real one, game time and sound
/// stand still; but no pause event is raised, for that would cost a life.
class AdvertCard final : public Component {
public:
    static Ref<AdvertCard> Build(Node& parent, mediation::LocalMediationSdk& sdk);
    static bool IsShowing() { return static_cast<bool>(s_showing); }

private:
    void Open(mediation::AdFormat format);
    void Close();
    void OnLateUpdate() override;
    void HoldGameTime();
    Routine Play(bool isRewarded);
    void Leave();
    void PokeSheep();

    static inline Ref<AdvertCard> s_showing;

    Ref<mediation::LocalMediationSdk> sdk;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Node> sheep;
    Ref<Node> waiting;
    Ref<ui::Slider> progressBar;
    Ref<ui::Text> countdownText;
    Ref<ui::Text> hintText;
    Ref<Node> continueButton;
    Ref<ui::Text> continueText;

    bool _isWatched = false;
    float _gameTimeScale = 1;
    Tween _poke;
};

}  // namespace vintral
