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

void BattlePassAnimator::SetFill(Node& parent, bool, int tierIdx, float v) {
    for (const Ref<TierBackground>& row : parent.GetAllInChildren<TierBackground>(Inactive::Include)) {
        if (row->TierIndex != tierIdx) continue;
        row->SetFillAmount(v);
        return;
    }
}

void BattlePassAnimator::PlaySequence(int prevUnlocked, int newUnlocked, std::function<void()> onComplete) {
    _reveal.Kill();
    const auto finish = [this, onComplete] {
        if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
        if (onComplete) onComplete();
    };
    if (!ui || !ui->tierListBuilder || !ui->tierListBuilder->foregroundContainer || !ui->scrollHandler) {
        return finish();
    }
    TierListBuilder& front = *ui->tierListBuilder;
    std::vector<Ref<BattlePassUITier>> rows =
        front.foregroundContainer->GetAllInChildren<BattlePassUITier>(Inactive::Include);
    std::ranges::sort(rows, {}, [](const Ref<BattlePassUITier>& row) { return row->TierIndex; });
    const int rowCount = int(rows.size());
    prevUnlocked = std::clamp(prevUnlocked, 0, rowCount);
    newUnlocked = std::clamp(newUnlocked, 0, rowCount);
    ScrollHandler& scroller = *ui->scrollHandler;
    const int offset = scroller.childOffset;
    Node& foreground = *front.foregroundContainer;
    const Ref<Node> background = ui->backgroundListBuilder ? ui->backgroundListBuilder->backgroundContainer : nullptr;

    bgSeparator = ui->backgroundListBuilder && ui->backgroundListBuilder->backgroundSeparator
                      ? Ref<Node>(ui->backgroundListBuilder->backgroundSeparator->node)
                      : Ref<Node>();
    if (bgSeparator && background) {
        bgSeparator->SetActive(true);
        ui::RebuildLayout(*background);
        const auto edgeAt = [&](int index) {
            return index >= 0 && index < background->ChildCount() ? RowTopEdge(background->Child(index))
                                                                  : RowTopEdge(*bgSeparator);
        };
        bgSepStartY = edgeAt(offset + prevUnlocked);
        bgSepEndY = edgeAt(offset + newUnlocked);
        SetRowTopEdge(*bgSeparator, bgSepStartY);
    }

    Ref<ui::CanvasGroup> lockFade;
    const Ref<Node> lock = front.TierSeparator ? Ref<Node>(front.TierSeparator->node) : Ref<Node>();
    if (lock) {
        lockFade = lock->GetOrAdd<ui::CanvasGroup>();
        lock->SetSiblingIndex(offset + prevUnlocked);
        ui::RebuildLayout(foreground);
    }
    for (int i = prevUnlocked; i < newUnlocked; ++i) rows[size_t(i)]->SetClaimButtonsVisible(false);

    int startChild = offset + prevUnlocked;
    if (startChild < foreground.ChildCount() && !foreground.Child(startChild).Get<BattlePassUITier>()) --startChild;
    const float startN = scroller.GetNormalizedPositionForTierCenter(startChild);
    const float endN = scroller.GetNormalizedPositionForTierCenter(offset + newUnlocked);

    if (background) {
        for (int i = 0; i < rowCount; ++i) {
            if (i < prevUnlocked) SetFill(*background, offset > 0, i, 1);
            if (i >= prevUnlocked && i < newUnlocked) SetFill(*background, offset > 0, i, 0);
        }
    }
    const Ref<ui::ScrollView> view = ui->scrollRect;
    if (view) view->SetPosition(startN);

    const auto revealed = std::make_shared<std::vector<bool>>(size_t(rowCount), false);
    const auto step = [=, this](float p) {
        p = std::clamp(p, 0.0f, 1.0f);
        if (view) view->SetPosition(startN + p * (endN - startN));
        if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
        if (bgSeparator) SetRowTopEdge(*bgSeparator, bgSepStartY + p * (bgSepEndY - bgSepStartY));
        const float q = float(prevUnlocked) + p * float(newUnlocked - prevUnlocked);
        for (int i = prevUnlocked; i < newUnlocked; ++i) {
            const float fill = std::clamp(q - float(i), 0.0f, 1.0f);
            if (background) SetFill(*background, offset > 0, i, fill);
            if (fill >= 1 && !(*revealed)[size_t(i)]) {
                (*revealed)[size_t(i)] = true;
                if (rows[size_t(i)]) rows[size_t(i)]->SetClaimButtonsVisible(true);
            }
        }
    };
    const float seconds =
        animationDuration * std::pow(float(std::max(newUnlocked - prevUnlocked, 0)), DurationExponent);

    _reveal = tween::Sequence(this).AppendInterval(startDelay);
    if (lockFade) _reveal.Append(tween::Fade(lockFade, 0, separatorFadeDuration));
    _reveal.Append(tween::Float(this, 0, 1, seconds, step).Eased(animationEase));
    _reveal.AppendCallback([=] {
        for (int i = prevUnlocked; i < newUnlocked; ++i) {
            if (background) SetFill(*background, offset > 0, i, 1);
            if (rows[size_t(i)] && !(*revealed)[size_t(i)]) rows[size_t(i)]->SetClaimButtonsVisible(true);
        }
    });
    if (lock && lockFade && newUnlocked < rowCount) {
        _reveal.AppendCallback([lock, offset, newUnlocked, &foreground] {
            if (!lock) return;
            lock->SetSiblingIndex(offset + newUnlocked);
            ui::RebuildLayout(foreground);
        });
        _reveal.Append(tween::Fade(lockFade, 1, separatorFadeDuration));
    }
    _reveal.OnComplete(finish);
}

}  // namespace vintral
