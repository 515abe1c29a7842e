/*
 * Runs the quest's main screen and its rules panel. Open checks the manager, rebuilds the rows if
 * the window has changed, refreshes the header and the grand prize tag, and only then shows the
 * screen and scrolls it. Progress is read from ButtonQuestManager at each refresh; the view itself
 * keeps just its open flag, the window its rows belong to and the current card's row. The scroll
 * position runs from 0 at the bottom to 1 at the top, where the last card stands.
 */
#include "game/events/quest/ButtonQuestView.h"

#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/events/quest/ButtonQuestCardView.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/quest/ButtonQuestUtilities.h"

namespace vintral {
namespace {

constexpr float HeaderIconSize = 130;
constexpr float ScrollMinimumSeconds = 0.01f;

}  // namespace

ButtonQuestManager* ButtonQuestView::Manager() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    return manager ? &*manager : nullptr;
}

void ButtonQuestView::Open(bool centerOnCurrentCard) {
    ButtonQuestManager* manager = Manager();
    if (!manager || !manager->IsInitialized || !manager->ShouldShowSystem()) {
        root->SetActive(false);
        _isOpen = false;
        return;
    }
    ButtonQuestMultiplierBar::SetMultiplierBarTexts(manager, multiplierBar.multiplierBarTexts);
    // The rows stand for one window: a window begun while the scene lives, or one given back by a clock put right,
    // is drawn afresh. Within a window they stay as first built.
    const int64_t window = manager->ProgressAnchorUtcTicks();
    // The flag is needed beside the window, because _cardsWindow starts at 0 and could not by
    // itself tell "never built" from a window whose anchor is 0.
    if (!_cardsBuilt || _cardsWindow != window) {
        BuildCards();
        _cardsBuilt = true;
        _cardsWindow = window;
    }
    RefreshHeader();
    RefreshGrandPrizeTag();
    root->SetActive(true);
    _isOpen = true;
    // Raised after the flag is set, so listeners already see IsOpen as true, but before the list
    // is scrolled.
    OnOpened.Raise();
    if (manager->AreAllCardsCompleted()) {
        ui::RebuildLayout(*scrollRectContent);
        scrollRect->SetPosition(1);
    } else if (centerOnCurrentCard) {
        CenterOnCurrentCard();
    }
}

void ButtonQuestView::BuildCards() {
    ButtonQuestManager* manager = Manager();
    if (!manager || manager->CardCount() == 0) return;
    scrollRectContent->DestroyChildren();
    // The old row has just been destroyed. With all cards completed this stays null, and
    // CenterOnCurrentCard then does nothing.
    _currentCardRect = nullptr;
    const bool allCompleted = manager->AreAllCardsCompleted();
    const int current = manager->CurrentCardId();
    // Rows go in from the highest id down, which puts the last card at the top. Ids count from 0
    // and the shown numbers from 1: with five cards and current id 2, card5 and card4 are still
    // ahead, card3 is current, and card2 and card1 are completed.
    for (int id = manager->CardCount() - 1; id >= 0; --id) {
        const ButtonQuestManager::Card* card = manager->GetCardById(id);
        if (!card) continue;
        const Ref<ButtonQuestCardView> view = ButtonQuestCardView::Build(*scrollRectContent);
        view->node.name = fmt::format("card{}", id + 1);
        const bool isCurrent = id == current && !allCompleted;
        view->Setup(*card, id + 1, id < current || allCompleted, isCurrent, id + 1 == manager->CardCount());
        if (isCurrent) _currentCardRect = view->node;
    }
}

void ButtonQuestView::RefreshHeader() {
    ButtonQuestManager* manager = Manager();
    progressBarRewardContainer->DestroyChildren();
    if (!manager) return;
    int id = manager->CurrentCardId();
    // An id outside the list falls back to the nearest card, so with five cards an id of 5 shows
    // card 4. The count is checked first because clamp needs an upper bound of at least 0.
    if (!manager->GetCardById(id) && manager->CardCount() > 0) id = std::clamp(id, 0, manager->CardCount() - 1);
    const ButtonQuestManager::Card* card = manager->GetCardById(id);
    // At least 1, since the fill divides by it.
    const int target = card ? std::max(card->targetTokenCount, 1) : 1;
    const int tokens = manager->CurrentTokenCount();
    PlaceMarker(manager->CurrentMultiplier());
    progressBarText->SetText(fmt::format("{}/{}", tokens, target));
    // Only the bar is limited: 12 tokens for a target of 10 read "12/10" over a full bar.
    progressBarFillImage->SetValueSilently(std::clamp(float(tokens) / float(target), 0.0f, 1.0f));
    if (card) AddCardRewardIcon(*progressBarRewardContainer, *card, HeaderIconSize, false, true);
}

void ButtonQuestView::PlaceMarker(int multiplier) {
    if (!multiplierBar.currentMultiplierImage || !multiplierBar.multiplierTrack) return;
    ButtonQuestManager* manager = Manager();
    const int index = manager ? manager->GetMultiplierIndex(multiplier) : 0;
    // An index without an anchor puts the marker on the last step. Anchors are fractions of the
    // track's width, so index 2 on a track 700 wide lands at 350.
    const float anchor = HasIndex(MarkerAnchors, index) ? MarkerAnchors[index] : MarkerAnchors.back();
    multiplierBar.currentMultiplierImage->SetAnchoredX(anchor * multiplierBar.multiplierTrack->Width());
    multiplierBar.multiplierText->SetText(fmt::format("x{}", multiplier));
}

void ButtonQuestView::RefreshGrandPrizeTag() {
    if (!grandPrizeTag || !grandPrizeText) return;
    ButtonQuestManager* manager = Manager();
    const ButtonQuestManager::Card* last = manager && manager->IsInitialized && manager->CardCount() > 0
                                               ? manager->GetCardById(manager->CardCount() - 1)
                                               : nullptr;
    // Only coins are named on the tag.
    int type = 0;
    // The tag looks at the last card's main reward as configured, without the coin fallback and
    // without its extra rewards.
    if (!last || !ButtonQuestUtilities::TryMapGoodType(last->rewardGoodType, type) ||
        !IsCoin(static_cast<GoodType>(type))) {
        grandPrizeTag->SetActive(false);
        return;
    }
    grandPrizeTag->SetActive(true);
    grandPrizeText->SetText(GoodPrefabManagerSO::GroupDigits(last->rewardAmount));
}

void ButtonQuestView::CenterOnCurrentCard() {
    if (!scrollRect || !_currentCardRect) return;
    // The rows may have been built in this same call, so the layout must be brought up to date
    // before any size or position is read.
    ui::RebuildLayout(*scrollRectContent);
    const ui::RectTransform& content = ui::RectOf(*scrollRectContent);
    const float contentHeight = content.Size().y;
    const float viewportHeight = ui::RectOf(scrollRect->node).Size().y;
    const float scrollable = contentHeight - viewportHeight;
    // Content shorter than the view stays where it rests.
    if (scrollable <= 0) return;
    const float cardY = ui::RectOf(*_currentCardRect).BoundsIn(*scrollRectContent).Center().y;
    // Turns the card's height, measured from the content's pivot with y pointing up, into a
    // distance from the top edge. With content 2000 high, a view of 860 and the card's centre 900
    // from the top, the view should start at 900 - 430 = 470 of the 1140 that can scroll, which
    // gives a position of about 0.59. Cards near either end are clamped to it.
    const float fromTop = contentHeight * (1 - content.Pivot().y) - cardY;
    scrollRect->SetPosition(1 - std::clamp(fromTop - viewportHeight / 2, 0.0f, scrollable) / scrollable);
}

Routine ButtonQuestView::PlayAutoScrollToTop(float duration, Action onComplete) {
    // Completion is reported even with nothing to scroll, so a caller waiting on it can go on.
    if (!scrollRect) {
        if (onComplete) onComplete();
        co_return;
    }
    const float from = scrollRect->Position();
    // Unscaled time keeps the scroll running while the game's time is stopped. A duration of 0
    // skips the loop and with it the division, and the line after the loop lands exactly on the
    // top.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        scrollRect->SetPosition(std::lerp(from, 1.0f, Evaluate(Ease::InOutSine, elapsed / duration)));
        co_await NextStep();
    }
    scrollRect->SetPosition(1);
    if (onComplete) onComplete();
}

void ButtonQuestView::Close() {
    root->SetActive(false);
    _isOpen = false;
    OnClosed.Raise();
}

void ButtonQuestView::ExitBtnPressed() {
    Close();
    ButtonQuestManager* manager = Manager();
    // Leaving by the button marks the popup as seen, once; calling Close directly does not.
    if (manager && !manager->HasSeenPopup()) manager->SetHasSeenPopup(true);
}

void ButtonQuestView::InfoBtnPressed() {
    if (buttonQuestInfoPanel) buttonQuestInfoPanel->Open();
}

void ButtonQuestView::UpdateTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void ButtonQuestView::SetCloseButtonInteractable(bool interactable) {
    if (closeButton) closeButton->interactable = interactable;
}

void ButtonQuestInfoPanel::Open(Action onHide) {
    OnHide = std::move(onHide);
    node.SetActive(true);
    _entrance = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void ButtonQuestInfoPanel::Hide() {
    _entrance.Kill();
    // The callback is taken out of the member before it runs, so it fires once per Open. It runs
    // while the panel is still active.
    if (OnHide) std::exchange(OnHide, {})();
    node.SetActive(false);
}

}  // namespace vintral
