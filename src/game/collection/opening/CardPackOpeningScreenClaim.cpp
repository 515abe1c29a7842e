/*
 * Takes the dealt cards off the screen, counts their stars and finishes the pack. One coroutine
 * sends the cards out in two waves, under the default style the new ones first, and
 * `_cardsLeaving` holds it until the last card of a wave has called back. The star total is
 * written after both waves, and the pack is completed last.
 */
#include "game/collection/chests/CollectionStarsButtonComponent.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/opening/CardView.h"
#include "game/collection/opening/Pops.h"

namespace vintral::CollectionSystem {

void CardPackOpeningScreen::StartClaimingCardsAnim() {
    _state = ScreenState::Claiming;
    HidePrompt();
    fullscreenBtn->SetActive(false);
    PopOut(headerTransform);
    PopOut(rays);
    StartRoutine(ClaimCardsCoroutine());
}

Routine CardPackOpeningScreen::ClaimCardsCoroutine() {
    constexpr float NewCardInterval = 0.15f;
    const Ref<CollectionStarsButtonComponent> starsButton = CollectionStarsButtonComponent::Active();
    // With no active stars button, the stars fly to the icon in the side bar instead.
    const Ref<Node> starTarget = starsButton ? starsButton->StarFlyTarget() : backpack;

    std::vector<Ref<CardView>> oneByOne;
    std::vector<Ref<CardView>> together;
    for (const Ref<CardView>& card : _cards) {
        (cardClaimAnimStyle == CardClaimAnimStyle::WaitNewOnes && card->IsNew() ? oneByOne : together).push_back(card);
    }
    co_await ClaimCards(oneByOne, starTarget, NewCardInterval);
    if (!together.empty()) OpenStarTargetVisuals(static_cast<bool>(starsButton));
    co_await ClaimCards(together, starTarget, 0);

    if (starsButton) starsButton->SetStarCount(_activeViewModel.totalStarCount);
    CloseSideBar();
    co_await Seconds(0.2f);
    CompleteOpeningActivePack();
}

Routine CardPackOpeningScreen::ClaimCards(std::vector<Ref<CardView>> cards, Ref<Node> starTarget, float interval) {
    // Counts the whole wave before its first card leaves, so a card that finishes during a later
    // interval cannot bring the count to 0 early. For an empty wave the wait below ends at once.
    _cardsLeaving = Count(cards);
    for (int i = 0; i < Count(cards); ++i) {
        if (i > 0 && interval > 0) co_await Seconds(interval);
        cards[i]->Claim(starTarget, [this] { --_cardsLeaving; });
    }
    co_await Until([this] { return _cardsLeaving == 0; });
}

void CardPackOpeningScreen::OpenStarTargetVisuals(bool redirect) {
    if (redirect) {
        FadeBlackScreen(0, 0.3f);
    } else {
        OpenSideBar();
    }
}

void CardPackOpeningScreen::OpenSideBar() {
    // Starts from the total before this pack: with 120 stars of which 15 are new it shows 105, and
    // `CloseSideBar` then writes 120.
    sideBarText->SetNumber(std::max(_activeViewModel.totalStarCount - _activeViewModel.earnedStarCount, 0));
    sideBar->node.SetActive(true);
    tween::AnchoredX(sideBar, -sideBar->Width(), 0.5f).Eased(Ease::OutBack);
}

void CardPackOpeningScreen::CloseSideBar() {
    if (!sideBar->node.ActiveSelf()) return;
    sideBarText->SetNumber(_activeViewModel.totalStarCount);
    tween::AnchoredX(sideBar, 0, 0.3f).Delayed(0.2f).Eased(Ease::OutBack).OnComplete([this] {
        sideBar->node.SetActive(false);
    });
}

}  // namespace vintral::CollectionSystem
