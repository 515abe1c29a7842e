/*
 * Shows up to two cards on pages that slide sideways as one strip. Prepare decides which cards
 * show and resets the strip, Reveal then places and fades it in, and StartTurning sets the
 * automatic turning going. _showsBundle and _showsPass steer the rest: once either is false,
 * swipes and turning have no effect.
 */
#include "game/menus/fail/RescueCardSlider.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {

void RescueCardSlider::MakeCards() {
    if (std::exchange(_cardsMade, true)) return;
    for (const Ref<RescueCard>& card : RescueCards.Collect({*bundlePage, *passPage, _host})) {
        // A card is told apart by the page it was put on; one that is not on the pass's page
        // counts as the bundle.
        if (!card) continue;
        (card->node.Parent() == &*passPage ? _pass : _bundle) = card;
    }
}

bool RescueCardSlider::Prepare(bool allowBundle, bool allowPass) {
    MakeCards();
    StopTurning();
    _showsBundle = allowBundle && _bundle && _bundle->IsOffered();
    _showsPass = allowPass && _pass && _pass->IsOffered();
    // A fade from FadeOutBundle may still be running and would go on dimming the bundle's page.
    tween::Kill(bundleGroup);
    bundleGroup->alpha = 1;
    bundlePage->SetActive(_showsBundle);
    passPage->SetActive(_showsPass);
    ui::RectOf(*pages).SetAnchoredX(0);
    // Alone, the pass's card takes the first page.
    ui::RectOf(*passPage).SetAnchoredX(_showsBundle ? PageStep : 0);
    dots->SetActive(IsSliding());
    LightDot(0);
    // Stays hidden until Reveal or ShowInPlace.
    node.SetActive(false);
    return _showsBundle || _showsPass;
}

void RescueCardSlider::Reveal(NodeArg panel, float panelY, float seconds) {
    constexpr float Gap = 30;
    if (!_showsBundle && !_showsPass) return;
    node.SetActive(true);
    // The sizes read below are right only once both layouts have been rebuilt.
    ui::RebuildLayout(node);
    ui::RebuildLayout(panel);
    const float panelHeight = ui::RectOf(panel.node).Size().y;
    ui::RectTransform& rect = ui::RectOf(node);
    // With the panel at 370 and 1000 high, and the slider 600 high, this gives 370 - 500 - 30 -
    // 300 = -460, and Bottom then returns -760.
    rect.SetAnchoredY(panelY - panelHeight / 2 - Gap - rect.Size().y / 2);
    tween::Kill(group);
    group->alpha = 0;
    tween::Fade(group, 1, seconds).Eased(Ease::InOutSine);
}

float RescueCardSlider::Bottom() const {
    const ui::RectTransform& rect = ui::RectOf(node);
    return rect.Anchored().y - rect.Size().y / 2;
}

void RescueCardSlider::SetExtraInfoTagText(const std::string& first, const std::string& second) {
    for (const Ref<RescueCard>& card : {_bundle, _pass}) {
        if (card) card->SetExtraInfoTagText(first, second);
    }
}

void RescueCardSlider::StartTurning() {
    if (!IsSliding()) return;
    // Ends an earlier routine first, so that two never turn the pages at once.
    StopTurning();
    _isTurningBySelf = true;
    _turning = StartRoutine(TurnBySelf());
}

void RescueCardSlider::StopTurning() {
    _isTurningBySelf = false;
    _turning.Stop();
    // This can leave the pages between two positions.
    _turn.Kill();
}

Routine RescueCardSlider::TurnBySelf() {
    while (_isTurningBySelf) {
        // The wait comes first, so the first card stays for 4.25 s before the first turn.
        co_await Seconds(TurnEverySeconds);
        TurnTo(1);
        co_await Seconds(TurnEverySeconds);
        TurnTo(0);
    }
}

void RescueCardSlider::TurnToBundle() {
    if (!IsSliding()) return;
    StopTurning();
    TurnTo(0);
}

void RescueCardSlider::TurnToPass() {
    if (!IsSliding()) return;
    // The player's choice ends the automatic turning. TurnTo alone does not, which is why the
    // routine can call it.
    StopTurning();
    TurnTo(1);
}

void RescueCardSlider::OnSwipe(int page, int direction) {
    // The first page's detector turns on to the pass, the second's back to the bundle.
    if (page == 0 && direction < 0) TurnToPass();
    if (page == 1 && direction > 0) TurnToBundle();
}

void RescueCardSlider::TurnTo(int page) {
    LightDot(page);
    HapticManager::Instance()->PlaySoft();
    _turn.Kill();
    // Page 1 moves the strip to -984, page 0 back to 0.
    _turn = tween::AnchoredX(pages, float(-page) * PageStep, TurnSeconds).Eased(Ease::InOutSine);
}

void RescueCardSlider::LightDot(int page) {
    leftDot->SetActive(page == 0);
    rightDot->SetActive(page == 1);
}

void RescueCardSlider::FadeOutBundle(float seconds) {
    // The flag drops at once, not when the fade ends, so IsSliding is already false and a second
    // call does nothing.
    if (!std::exchange(_showsBundle, false)) return;
    StopTurning();
    dots->SetActive(false);
    // The callback holds the page rather than the slider, and checks that it still exists when the
    // fade ends.
    const Ref<Node> page = bundlePage;
    tween::Fade(bundleGroup, 0, seconds).Eased(Ease::InOutSine).OnComplete([page] {
        if (page) page->SetActive(false);
    });
}

void RescueCardSlider::HidePass() {
    if (!std::exchange(_showsPass, false)) return;
    StopTurning();
    passPage->SetActive(false);
    dots->SetActive(false);
    if (!_showsBundle) {
        // Reveal's fade may still be running when the last card goes.
        tween::Kill(group);
        return node.SetActive(false);
    }
    LightDot(0);
    // StopTurning may have caught the strip on the way to the pass, so it slides back to the
    // bundle from wherever it is.
    _turn = tween::AnchoredX(pages, 0, TurnSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
