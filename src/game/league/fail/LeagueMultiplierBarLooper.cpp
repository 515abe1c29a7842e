/*
 * Shows what giving up would cost by sliding a marker from the multiplier held now to the lowest
 * one. Play writes the step labels and starts Loop, which reads the manager again each round, so a
 * changed multiplier shows from the next round on. SetHeader places the marker at once and
 * PlayMultiplierBarSequence slides it; both get their positions from MarkerX. Stop ends the
 * routine and the tween together.
 */
#include "game/league/fail/LeagueMultiplierBarLooper.h"

#include <array>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"

namespace vintral {
namespace {

/// The bar has a place for each of the five steps.
constexpr std::array<float, 5> MarkerPlaces{-250, -125, 0, 125, 250};
constexpr float RecheckSeconds = 0.1f;
constexpr float HoldBeforeSlideSeconds = 0.5f;

}  // namespace

Ref<LeagueMultiplierBarLooper> LeagueMultiplierBarLooper::Build(Node& parent) {
    const kit::Widget bar = kit::Felt(parent, {700, 110}, kit::Accent).Named("leagueMultiplierBar");
    return AssembleOn<LeagueMultiplierBarLooper>(bar, [&](LeagueMultiplierBarLooper& self, Node&) {
        // The marker lies under the labels, so the step it stands on still reads.
        self.currentMultiplierImage = kit::Felt(bar, {118, 86}, kit::Reward).Named("currentMultiplier").At(-250, 0);
        for (const float x : MarkerPlaces) {
            // Each label reads x1 until SetMultiplierBarTexts can get the real steps from an
            // initialized manager.
            self.multiplierBarTexts.push_back(kit::Label(bar, "x1", 44).Size({110, 60}).At(x, -6));
        }
    });
}

void LeagueMultiplierBarLooper::Play() {
    if (!_manager) _manager = LeagueManager::Instance();
    SetMultiplierBarTexts();
    Stop();
    _loopRoutine = StartRoutine(Loop());
}

void LeagueMultiplierBarLooper::Stop() {
    _loopRoutine.Stop();
    _loopRoutine = {};
    KillTweens();
}

void LeagueMultiplierBarLooper::KillTweens() {
    // The slide is ended through its handle, and then whatever else still moves the marker through
    // its node.
    _iconTween.Kill();
    if (currentMultiplierImage) tween::Kill(currentMultiplierImage->node);
}

float LeagueMultiplierBarLooper::MarkerX(int multiplier) const {
    const Ref<LeagueManager> manager = _manager ? _manager : LeagueManager::Instance();
    if (!manager) return MarkerPlaces.front();
    const int index = manager->GetMultiplierIndex(multiplier);
    // Index 2 gives 0, the middle of the bar. An index outside 0 to 4 gives the last place, 250,
    // while a missing manager gives the first, -250.
    return index >= 0 && index < static_cast<int>(MarkerPlaces.size()) ? MarkerPlaces[static_cast<size_t>(index)]
                                                                       : MarkerPlaces.back();
}

void LeagueMultiplierBarLooper::SetMultiplierBarTexts() {
    const Ref<LeagueManager> manager = _manager ? _manager : LeagueManager::Instance();
    if (!manager || !manager->IsInitialized) return;
    const std::span<const int> steps = manager->MultiplierSteps();
    // The shortest of the three lists sets the limit: seven steps fill five labels, and four steps
    // leave the fifth label as it was.
    const size_t shown = std::min({steps.size(), multiplierBarTexts.size(), MarkerPlaces.size()});
    for (size_t i = 0; i < shown; ++i) {
        if (multiplierBarTexts[i]) multiplierBarTexts[i]->SetText(fmt::format("x{0}", steps[i]));
    }
}

void LeagueMultiplierBarLooper::SetHeader(int multiplier) {
    // A slide still running would pull the marker off the place set here.
    KillTweens();
    if (currentMultiplierImage) currentMultiplierImage->SetAnchoredX(MarkerX(multiplier));
}

Routine LeagueMultiplierBarLooper::Loop() {
    for (;;) {
        if (!_manager) _manager = LeagueManager::Instance();
        // The routine stays alive while there is nothing to show and looks again every 0.1
        // seconds, so it picks up by itself once the league is ready.
        if (!_manager || !_manager->ShouldShowSystem()) {
            KillTweens();
            co_await Seconds(RecheckSeconds);
            continue;
        }
        const int lowest = _manager->MinMultiplier();
        // A current multiplier below the minimum counts as the minimum, so the slide never runs
        // upwards.
        const int held = std::max(lowest, _manager->CurrentMultiplier());
        SetHeader(held);
        // At the lowest step there is nothing to lose: the marker stands still and the state is
        // checked again shortly.
        if (lowest >= held) {
            co_await Seconds(RecheckSeconds);
            continue;
        }
        co_await PlayMultiplierBarSequence(held, lowest);
        co_await Seconds(std::max(0.0f, loopDelay));
        SetHeader(held);
        // Gives up at least one step per round, even when the delay is 0 and the sequence returned
        // at once for want of a marker.
        co_await NextStep();
    }
}

Routine LeagueMultiplierBarLooper::PlayMultiplierBarSequence(int previousMultiplier, int newMultiplier) {
    if (!currentMultiplierImage) co_return;
    SetHeader(previousMultiplier);
    co_await Seconds(HoldBeforeSlideSeconds);
    // Kept in the member rather than a local, so that KillTweens can end the slide while the
    // routine waits on it.
    _iconTween =
        tween::AnchoredX(currentMultiplierImage->node, MarkerX(newMultiplier), animDuration).Eased(Ease::OutCubic);
    co_await _iconTween;
}

}  // namespace vintral
