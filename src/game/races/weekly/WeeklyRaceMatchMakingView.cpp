/*
 * Runs a timed waiting screen: Open resets the parts and starts the Flow routine, which pops them
 * in, circles the magnifier for a random time, then closes the screen and opens the run view. The
 * search is purely visual; its length comes from a random draw and not from any result. Open and
 * Close both stop the routine and kill the part tweens, so a reopened screen starts from the same
 * state. The magnifier's rest position is stored once and shared by the orbit and the resets.
 */
#include "game/races/weekly/WeeklyRaceMatchMakingView.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

void SafeSetScale(const Ref<Node>& part, float scale) {
    if (part) part->SetLocalScale(scale);
}

std::string Dots(int count) {
    return std::string(static_cast<size_t>(count), '.');
}

}  // namespace

void WeeklyRaceMatchMakingView::Open() {
    node.SetActive(true);
    CacheMagnifierDefaultPos();
    UpdateStageText();
    // KillAllTweens covers only the parts, so the canvas group's tween is killed here, before
    // alpha is set; a running fade could otherwise overwrite it.
    tween::Kill(rootCanvasGroup.Get());
    rootCanvasGroup->alpha = 1;
    rootCanvasGroup->blocksInput = true;
    rootCanvasGroup->interactable = true;
    KillAllTweens();
    for (const Ref<Node>& part : {titleImage, mainImage, magnifierImage}) SafeSetScale(part, 0);
    for (const Ref<ui::Text>& text : {stageText, searchingText}) {
        if (text) text->node.SetLocalScale(0);
    }
    ResetMagnifier();
    if (searchingText) searchingText->SetText(searchingBaseText + ".");
    _flow.Stop();
    _flow = StartRoutine(Flow());
}

void WeeklyRaceMatchMakingView::Close() {
    _flow.Stop();
    KillAllTweens();
    rootCanvasGroup->blocksInput = false;
    rootCanvasGroup->interactable = false;
    ResetMagnifier();
    if (searchingText) searchingText->SetText(searchingBaseText + ".");
    node.SetActive(false);
}

void WeeklyRaceMatchMakingView::UpdateStageText() {
    if (!stageText) return;
    const int stageId = CurrentStageId();
    stageText->SetText(stageId == 0 ? "Stage 1" : stageId == 1 ? "Stage 2" : "Stage 3");
}

Routine WeeklyRaceMatchMakingView::Flow() {
    co_await Seconds(appearanceDelay);
    HapticManager::Instance()->PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
    // A missing text becomes an empty Ref, which the loop skips.
    for (const Ref<Node>& part : {titleImage, Ref<Node>(stageText ? &stageText->node : nullptr), mainImage,
                                  magnifierImage, Ref<Node>(searchingText ? &searchingText->node : nullptr)}) {
        if (part) tween::Scale(*part, 1, appearanceScaleDuration).Eased(appearanceScaleEase);
    }
    co_await Seconds(appearanceScaleDuration);
    // With nothing to animate, the search time is skipped and the run view opens at once.
    if (!magnifierImage || !searchingText) {
        Finish();
        co_return;
    }
    const float searchSeconds = Random::Range(minSearchingDuration, maxSearchingDuration);
    const Vec3 centre = _magnifierPosCached ? _magnifierDefaultLocalPos : magnifierImage->LocalPosition();
    float elapsed = 0;
    float dotTimer = 0;
    int dotIndex = 0;
    float angle = 0;
    searchingText->SetText(searchingBaseText + ".");
    while (elapsed < searchSeconds) {
        const float delta = Time::Delta();
        elapsed += delta;
        dotTimer += delta;
        angle += delta * orbitSpeed;
        const float radians = glm::radians(angle);
        // At 180 degrees a second and radius 40, half a second gives 90 degrees, an offset of (0,
        // 40) from the centre.
        magnifierImage->SetLocalPosition(centre + orbitRadius * Vec3{std::cos(radians), std::sin(radians), 0});
        if (dotTimer >= searchingDotInterval) {
            // Subtracting keeps the overshoot, so the rhythm doesn't drift with the frame rate. At
            // 0.35 seconds the text goes from one dot to two, at 0.7 to three, at 1.05 back to
            // one.
            dotTimer -= searchingDotInterval;
            dotIndex = (dotIndex + 1) % 3;
            searchingText->SetText(searchingBaseText + Dots(dotIndex + 1));
        }
        co_await NextStep();
    }
    magnifierImage->SetLocalPosition(centre);
    searchingText->SetText(searchingBaseText + "...");
    Finish();
}

void WeeklyRaceMatchMakingView::Finish() {
    Close();
    OpenRunView();
}

void WeeklyRaceMatchMakingView::KillAllTweens() {
    for (const Ref<Node>& part : {titleImage, mainImage, magnifierImage}) {
        if (part) tween::Kill(*part);
    }
    for (const Ref<ui::Text>& text : {stageText, searchingText}) {
        if (text) tween::Kill(text->node);
    }
}

// Called on creation and again by Open, in case the image was not set earlier. The first position
// taken is kept, so a point in mid-orbit can't become the new centre.
void WeeklyRaceMatchMakingView::CacheMagnifierDefaultPos() {
    if (_magnifierPosCached || !magnifierImage) return;
    _magnifierDefaultLocalPos = magnifierImage->LocalPosition();
    _magnifierPosCached = true;
}

void WeeklyRaceMatchMakingView::ResetMagnifier() {
    if (magnifierImage && _magnifierPosCached) magnifierImage->SetLocalPosition(_magnifierDefaultLocalPos);
}

}  // namespace vintral
