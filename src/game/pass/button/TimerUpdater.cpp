/*
 * Writes the countdown text of a pass and drives the badge that counts its unclaimed rewards. The
 * two classes share no state: the timer checks itself on each update, while the badge changes only
 * when Refresh is called.
 */
#include "game/pass/button/TimerUpdater.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/foundation/time/TimeDisplayFormatter.h"

namespace vintral {
namespace {

constexpr double LastMinute = 60;
constexpr float BadgeFadeSeconds = 0.2f;

}  // namespace

void TimerUpdater::Initialize(DateTime endDate) {
    _endDate = endDate;
    // Clearing the flag makes the call below write the new date's text even with more than a
    // minute left.
    _timerSetOnce = false;
    UpdateTimer();
}

void TimerUpdater::UpdateTimer() {
    if (!timerText) return;
    const TimeSpan remaining = _endDate - ServerTimeProvider::UtcNowOrDevice();
    if (_timerSetOnce && remaining.TotalSeconds() > LastMinute) return;
    timerText->SetText(remaining.TotalSeconds() <= 0 ? std::string("Expired")
                                                     : TimeDisplayFormatter::FormatRemaining(remaining));
    _timerSetOnce = true;
}

void BadgeUpdater::Refresh(int unclaimedCount) {
    const bool shown = unclaimedCount >= 1;
    if (_root) _root->SetActive(shown);
    if (_text && shown) _text->SetNumber(unclaimedCount);
    if (!openLabelBar) return;
    // The running fade ends first, so two tweens never drive the bar at once. When hiding, the
    // bar's node stays active and only fades to zero.
    _fade.Kill();
    if (shown) openLabelBar->node.SetActive(true);
    _fade = tween::Fade(openLabelBar, shown ? 1.0f : 0.0f, BadgeFadeSeconds).OwnedBy(this);
}

}  // namespace vintral
