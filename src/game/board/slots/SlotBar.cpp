/*
 * Turns a bobbin's knot count into a percentage and fills the segments as it reaches 33, 66 and
 * 100. Opening resets the bar and raises the segments one after another, and closing breaks off
 * whatever is running and sinks them in the same order. _percentageControl is also the index of
 * the next segment to fill, so it only moves forward until the next reset.
 */
#include "game/board/slots/SlotBar.h"

#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/slots/SlotBarRenderer.h"
#include "game/foundation/config/LocalRemoteManager.h"

namespace vintral {
namespace {

/// The percentage at which each segment fills.
constexpr std::array Thresholds{33, 66, 100};
constexpr float FadeSeconds = 0.1f;
constexpr float SegmentInterval = 0.03f;

}  // namespace

void SlotBar::OnStart() {
    // At least 1, so that a configured count of 0 can't divide by zero.
    percentageMultiplier = 100.0f / static_cast<float>(std::max(LocalRemoteManager::Instance()->bobbinRopeCount, 1));
}

/// A revive slot is hidden before its bar has finished closing, and must come back without it.
void SlotBar::OnDisable() {
    for (const auto& segment : slotBarRenderers) {
        if (segment) segment->Hide();
    }
}

int SlotBar::Percentage() const {
    // Rounds up. With a bobbinRopeCount of 9, 3 knots make 33.3, which shows as 34 and fills the
    // first segment.
    return CeilToInt(currentKnotCount * percentageMultiplier);
}

void SlotBar::Reset(const Material& activeMaterial, float knotCount) {
    _percentageControl = 0;
    currentKnotCount = knotCount;
    _activeMaterial = activeMaterial;
    percentageText->SetText("0%");
    for (const auto& segment : slotBarRenderers) segment->ResetMaterial();
    // An unfinished Closing would otherwise go on sinking segments under the new bobbin.
    StopAllRoutines();
}

void SlotBar::Open(const Material& activeMaterial) {
    Reset(activeMaterial, 0);
    if (node.IsActive()) StartRoutine(Opening());
}

void SlotBar::Open(const Material& activeMaterial, float bobbinCurrentKnotCount, bool withUpdatePercantage) {
    Reset(activeMaterial, bobbinCurrentKnotCount);
    // At 70 percent this fills two segments at once. Without it, the call below fills only the
    // first, and the second waits for the next update.
    if (withUpdatePercantage) UpdatePercentageForNew();
    UpdatePercentage();
    if (node.IsActive()) StartRoutine(Opening());
}

Routine SlotBar::Opening() {
    // The fade-out hides the text when it completes, which would undo the line below.
    _closeTextTween.Kill();
    percentageText->node.SetActive(true);
    tween::Fade(percentageText, 1, FadeSeconds).Eased(Ease::Linear);
    for (const auto& segment : slotBarRenderers) {
        segment->Open();
        co_await Seconds(SegmentInterval);
    }
}

void SlotBar::Close() {
    if (!node.IsActive()) return;
    StopAllRoutines();
    StartRoutine(Closing());
}

Routine SlotBar::Closing() {
    _closeTextTween.Kill();
    _closeTextTween = tween::Fade(percentageText, 0, FadeSeconds).Eased(Ease::Linear).OnComplete([this] {
        percentageText->node.SetActive(false);
    });
    for (const auto& segment : slotBarRenderers) {
        segment->Close();
        co_await Seconds(SegmentInterval);
    }
}

void SlotBar::IncreaseKnotCount(bool refresh) {
    ++currentKnotCount;
    if (refresh) UpdatePercentage();
}

bool SlotBar::FillNextSegment() {
    // The index is checked first, so a full bar doesn't read past the last threshold.
    if (!HasIndex(Thresholds, _percentageControl) || Percentage() < Thresholds[_percentageControl]) return false;
    slotBarRenderers[_percentageControl++]->SetMaterial(_activeMaterial);
    return true;
}

void SlotBar::UpdatePercentage() {
    percentageText->SetText(fmt::format("{}%", Percentage()));
    // True only in the call that fills the last segment, so the text pulses once per filling.
    if (FillNextSegment() && _percentageControl == Count(Thresholds)) {
        Pulse(percentageText->node, Vec3(1.6f), 0.1f, Vec3(TextScale), 0.1f);
    }
}

void SlotBar::UpdatePercentageForNew() {
    // Ends after three rounds at most, as each success moves on to the next segment.
    while (FillNextSegment()) {
    }
}

}  // namespace vintral
