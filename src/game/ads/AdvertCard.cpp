/*
 * Runs a timed placeholder advert: Open stops game time and sound and starts Play, which fills the
 * bar and then offers the continue button. Leave merely tells the SDK how the viewing ended;
 * Close, subscribed to the SDK's closing event, undoes the hold. Tweens and countdown use unscaled
 * time, since the time scale is held at 0.
 */
#include "game/ads/AdvertCard.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "game/kit/Ui.h"
#include "services/mediation/sdk/LocalMediationSdk.h"

namespace vintral {
namespace {

constexpr float RewardedSeconds = 5;
constexpr float InterstitialSeconds = 3;
constexpr float FadeSeconds = 0.15f;

}  // namespace

void AdvertCard::Open(mediation::AdFormat format) {
    s_showing = this;
    node.SetActive(true);
    HoldGameTime();
    Audio::SetPaused(true);
    canvasGroup->alpha = 0;
    tween::Fade(canvasGroup, 1, FadeSeconds).Unscaled();
    StartRoutine(Play(format == mediation::AdFormat::Rewarded));
}

void AdvertCard::Close() {
    // Catches a speed set since the last late update, so that the next line restores it.
    HoldGameTime();
    Time::SetScale(_gameTimeScale);
    Audio::SetPaused(false);
    node.SetActive(false);
    s_showing = nullptr;
}

void AdvertCard::OnLateUpdate() {
    HoldGameTime();
}

/// The game may set its speed meanwhile; the last one that it set is what it gets back.
void AdvertCard::HoldGameTime() {
    // Zero is taken as the hold itself. If the game sets 2 meanwhile, 2 is stored and the scale
    // returns to 0.
    if (Time::Scale() == 0) return;
    _gameTimeScale = Time::Scale();
    Time::SetScale(0);
}

Routine AdvertCard::Play(bool isRewarded) {
    _isWatched = false;
    waiting->SetActive(true);
    continueButton->SetActive(false);
    hintText->SetText(isRewarded ? "Watch to the end for your reward" : "Back to your knitting in a moment");
    continueText->SetText(isRewarded ? "Collect" : "Continue");

    const float length = isRewarded ? RewardedSeconds : InterstitialSeconds;
    for (float elapsed = 0; elapsed < length; elapsed += Time::UnscaledDelta()) {
        progressBar->SetValue(elapsed / length);
        // Rounded up, a 5-second advert counts 5 to 1 and never shows 0.
        countdownText->SetNumber(CeilToInt(length - elapsed));
        co_await NextStep();
    }

    _isWatched = true;
    waiting->SetActive(false);
    continueButton->SetActive(true);
    continueButton->SetLocalScale(Vec3(0.6f));
    tween::Scale(continueButton, 1, 0.25f).Eased(Ease::OutBack).Unscaled();
}

void AdvertCard::Leave() {
    using enum mediation::LocalMediationSdk::Viewing;
    sdk->Close(_isWatched ? Watched : ClosedEarly);
}

/// Where a real advert would lead to its advertiser.
void AdvertCard::PokeSheep() {
    sdk->Click();
    _poke.Kill();
    sheep->SetLocalScale(Vec3(0.75f));
    _poke = tween::Scale(sheep, 1, 0.35f).Eased(Ease::OutBack).Unscaled();
}

}  // namespace vintral
