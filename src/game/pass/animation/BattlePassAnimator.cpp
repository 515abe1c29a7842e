/*
 * Plays the reveal of newly reached tiers on the pass screen as one tween sequence. PlaySequence
 * gathers the rows and list positions into a span, sets the starting picture, then lets one
 * progress value from 0 to 1 drive scrolling, row fills and the background separator together. The
 * span is copied into the callbacks, so they share only the record of which rows have their claim
 * buttons back. Tier indices count rows alone, while child indices also count the list's leading
 * children and the padlock.
 */
#include "game/pass/animation/BattlePassAnimator.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweens.h"
#include "game/pass/screen/BackgroundListBuilder.h"
#include "game/pass/screen/BattlePassUIManager.h"
#include "game/pass/screen/BattlePassUITier.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierListBuilder.h"
#include "game/pass/screen/TierPanelController.h"
#include "game/pass/scroll/ScrollHandler.h"
#include "game/pass/scroll/ScrollItemVisibilityManager.h"

namespace vintral {
namespace {

/// More tiers at once take less time each.
constexpr float DurationExponent = 0.8f;

}  // namespace

// Rows are matched by TierIndex rather than by their place among the children, and inactive ones
// are searched too, so a row hidden by scrolling can still be filled. A tier without a background
// row is passed over silently.
void BattlePassAnimator::SetFill(Node& parent, bool, int tierIdx, float v) {
    for (const Ref<TierBackground>& row : parent.GetAllInChildren<TierBackground>(Inactive::Include)) {
        if (row->TierIndex != tierIdx) continue;
        row->SetFillAmount(v);
        return;
    }
}

/// The tiers that a reveal fills, and the list's positions at its ends.
struct BattlePassAnimator::RevealSpan {
    std::vector<Ref<BattlePassUITier>> rows;
    int prevUnlocked = 0;
    int newUnlocked = 0;
    /// The list's children before the first tier's row.
    int offset = 0;
    Ref<Node> background;
    Ref<ui::ScrollView> view;
    float startN = 0;
    // Scroll positions for progress 0 and 1, in the scroller's normalised units.
    float endN = 0;
    /// The rows whose claim buttons have come back.
    std::shared_ptr<std::vector<bool>> revealed;

    int RowCount() const { return int(rows.size()); }
    // The range is half open: going from 3 to 5 reveals the rows with indices 3 and 4.
    bool IsInReveal(int i) const { return i >= prevUnlocked && i < newUnlocked; }
};

void BattlePassAnimator::PlaySequence(int prevUnlocked, int newUnlocked, std::function<void()> onComplete) {
    // Stops a reveal still running, so that two sequences never move the same rows and scroll
    // view.
    _reveal.Kill();
    const auto finish = [this, onComplete] {
        if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
        if (onComplete) onComplete();
    };
    // With nothing to animate on, the caller's completion still runs at once, so a flow waiting
    // for it goes on.
    if (!ui || !ui->tierListBuilder || !ui->tierListBuilder->foregroundContainer || !ui->scrollHandler) {
        return finish();
    }
    TierListBuilder& front = *ui->tierListBuilder;
    RevealSpan span;
    span.rows = front.foregroundContainer->GetAllInChildren<BattlePassUITier>(Inactive::Include);
    // The code below uses a tier's index as its position in this vector, so the rows are put in
    // tier order first.
    std::ranges::sort(span.rows, {}, [](const Ref<BattlePassUITier>& row) { return row->TierIndex; });
    // Clamping keeps later row accesses within the vector: with 10 rows, a new count of 12 becomes
    // 10.
    span.prevUnlocked = std::clamp(prevUnlocked, 0, span.RowCount());
    span.newUnlocked = std::clamp(newUnlocked, 0, span.RowCount());
    span.offset = ui->scrollHandler->childOffset;
    span.background = ui->backgroundListBuilder ? ui->backgroundListBuilder->backgroundContainer : nullptr;
    span.view = ui->scrollRect;
    // Shared by pointer, because the tween's step and the closing callback each hold their own
    // copy of the span.
    span.revealed = std::make_shared<std::vector<bool>>(span.rows.size(), false);

    PlaceBackgroundSeparator(span);
    Node& foreground = *front.foregroundContainer;
    const Ref<Node> lock = front.TierSeparator ? Ref<Node>(front.TierSeparator->node) : Ref<Node>();
    Ref<ui::CanvasGroup> lockFade;
    if (lock) {
        lockFade = lock->GetOrAdd<ui::CanvasGroup>();
        // The padlock goes back to the old boundary before scroll positions are measured;
        // StartFromLastSeen relies on finding it there.
        lock->SetSiblingIndex(span.offset + span.prevUnlocked);
        ui::RebuildLayout(foreground);
    }
    for (int i = span.prevUnlocked; i < span.newUnlocked; ++i) span.rows[size_t(i)]->SetClaimButtonsVisible(false);
    StartFromLastSeen(span, foreground);

    // With the default of one second, one tier takes 1 second and four take about 3 (4 to the
    // power 0.8), not 4. No new tiers gives 0.
    const float seconds =
        animationDuration * std::pow(float(std::max(span.newUnlocked - span.prevUnlocked, 0)), DurationExponent);
    _reveal = tween::Sequence(this).AppendInterval(startDelay);
    if (lockFade) _reveal.Append(tween::Fade(lockFade, 0, separatorFadeDuration));
    _reveal.Append(tween::Float(this, 0, 1, seconds, RevealStep(span)).Eased(animationEase));
    // Settles every revealed row at full and returns any claim buttons the tween's steps have not.
    // The shared record keeps them from being shown twice.
    _reveal.AppendCallback([span] {
        for (int i = span.prevUnlocked; i < span.newUnlocked; ++i) {
            if (span.background) SetFill(*span.background, span.offset > 0, i, 1);
            if (span.rows[size_t(i)] && !(*span.revealed)[size_t(i)])
                span.rows[size_t(i)]->SetClaimButtonsVisible(true);
        }
    });
    // If every tier is reached there is no boundary left to mark, so the padlock stays faded out.
    if (lock && lockFade && span.newUnlocked < span.RowCount()) {
        _reveal.AppendCallback([lock, offset = span.offset, newUnlocked = span.newUnlocked, &foreground] {
            if (!lock) return;
            lock->SetSiblingIndex(offset + newUnlocked);
            ui::RebuildLayout(foreground);
        });
        _reveal.Append(tween::Fade(lockFade, 1, separatorFadeDuration));
    }
    _reveal.OnComplete(finish);
}

void BattlePassAnimator::PlaceBackgroundSeparator(const RevealSpan& span) {
    const Ref<Node>& background = span.background;
    bgSeparator = ui->backgroundListBuilder && ui->backgroundListBuilder->backgroundSeparator
                      ? Ref<Node>(ui->backgroundListBuilder->backgroundSeparator->node)
                      : Ref<Node>();
    if (!bgSeparator || !background) return;
    bgSeparator->SetActive(true);
    ui::RebuildLayout(*background);
    // A boundary is the top edge of the child at that index. Past the end of the list the
    // separator's own edge serves instead, which is why both ends are read before the separator is
    // moved.
    const auto edgeAt = [&](int index) {
        return index >= 0 && index < background->ChildCount() ? RowTopEdge(background->Child(index))
                                                              : RowTopEdge(*bgSeparator);
    };
    bgSepStartY = edgeAt(span.offset + span.prevUnlocked);
    bgSepEndY = edgeAt(span.offset + span.newUnlocked);
    SetRowTopEdge(*bgSeparator, bgSepStartY);
}

void BattlePassAnimator::StartFromLastSeen(RevealSpan& span, Node& foreground) {
    ScrollHandler& scroller = *ui->scrollHandler;
    int startChild = span.offset + span.prevUnlocked;
    // The padlock usually sits at this index, so the start steps back to the last row reached.
    // With one leading child and 3 tiers seen, index 4 is the padlock and index 3 is the third
    // tier's row.
    if (startChild < foreground.ChildCount() && !foreground.Child(startChild).Get<BattlePassUITier>()) --startChild;
    span.startN = scroller.GetNormalizedPositionForTierCenter(startChild);
    // The padlock still stands before the new rows, which shifts them by one. Going from 3 to 5
    // with one leading child, index 6 is therefore the fifth tier's row.
    span.endN = scroller.GetNormalizedPositionForTierCenter(span.offset + span.newUnlocked);
    if (span.background) {
        for (int i = 0; i < span.RowCount(); ++i) {
            if (i < span.prevUnlocked) SetFill(*span.background, span.offset > 0, i, 1);
            if (span.IsInReveal(i)) SetFill(*span.background, span.offset > 0, i, 0);
        }
    }
    if (span.view) span.view->SetPosition(span.startN);
}

std::function<void(float)> BattlePassAnimator::RevealStep(const RevealSpan& span) {
    return [span, this](float p) {
        // An easing that overshoots would otherwise scroll and slide beyond the two ends.
        p = std::clamp(p, 0.0f, 1.0f);
        if (span.view) span.view->SetPosition(span.startN + p * (span.endN - span.startN));
        if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
        if (bgSeparator) SetRowTopEdge(*bgSeparator, bgSepStartY + p * (bgSepEndY - bgSepStartY));
        // Turns progress into a running count of tiers, and each row's fill is its own part of
        // that count. From 3 to 5 at p 0.75, q is 4.5: row 3 is full and row 4 is half full.
        const float q = float(span.prevUnlocked) + p * float(span.newUnlocked - span.prevUnlocked);
        for (int i = span.prevUnlocked; i < span.newUnlocked; ++i) {
            const float fill = std::clamp(q - float(i), 0.0f, 1.0f);
            if (span.background) SetFill(*span.background, span.offset > 0, i, fill);
            if (fill >= 1 && !(*span.revealed)[size_t(i)]) {
                (*span.revealed)[size_t(i)] = true;
                if (span.rows[size_t(i)]) span.rows[size_t(i)]->SetClaimButtonsVisible(true);
            }
        }
    };
}

}  // namespace vintral
