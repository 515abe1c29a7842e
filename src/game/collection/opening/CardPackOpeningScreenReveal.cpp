/*
 * Takes a pack from its arrival to the claim prompt. The steps are chained: the end of the arrival
 * shows the open prompt, a timer can start the tearing, and the end of that sequence starts the
 * coroutine that deals the cards into their slots. The sequence and the coroutine are kept in
 * members, so that a skip can stop whichever is running and put the cards straight into their
 * final state.
 */
#include "engine/ui/Particles.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/opening/CardPackVisualConfigSO.h"
#include "game/collection/opening/CardView.h"
#include "game/collection/opening/Pops.h"
#include "game/foundation/sound/AudioManager.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float AutoOpenSeconds = 1;
constexpr float WobbleDegrees = 6;
constexpr float WobbleSeconds = 0.7f;
constexpr float ScaleInPack = 1.4f;
/// The top three cards in the pack stand this far above one another.
constexpr float FanStep = CardView::Size.y / 10;
constexpr int FannedCards = 3;
constexpr float DealSeconds = 0.3f;
// Shorter than a deal, so a card sets off while the one before it still has 0.1 seconds to fly.
constexpr float DealInterval = 0.2f;

}  // namespace

void CardPackOpeningScreen::SetupPackToOpen() {
    // The same nodes serve one pack after another, so the cover that was lifted, faded and hidden
    // the last time is first put back.
    cardPackView->SetLocalEuler({}).SetActive(true);
    cardPackCoverImage->node.SetLocalPosition({}).SetActive(true);
    cardPackCoverCg->alpha = 1;
    Log::Info("[CardPackOpeningScreen] PackIndex:{0} has {1} cards", _activeViewModel.packId,
              _activeViewModel.drawnCards.size());
    if (const auto theme = CardPackVisualConfigSO::GetTheme(_activeViewModel.packId)) {
        cardPackCoverImage->sprite = theme->packCoverSprite;
        cardPackFrontImage->sprite = theme->packFrontSprite;
        cardPackBackImage->sprite = theme->packBackSprite;
    }
    SetupPackCards();
    StartPackComingAnim();
}

void CardPackOpeningScreen::SetupPackCards() {
    _cards.clear();
    for (const DrawnCard& drawn : _activeViewModel.drawnCards) {
        const Ref<CardView> card = CardView::Build(*cardHolder, *_cardGlows, *_cardSparkles);
        // Puts the new card behind those already there, so the first card, which is dealt first,
        // ends up on top.
        card->node.SetAsFirstSibling();
        card->InitUsing(drawn, starContainer);
        _cards.push_back(card);
    }
    // Comes after the loop because the number of cards decides the rows and the scale.
    BuildCardDisplayLayout();
}

void CardPackOpeningScreen::StartPackComingAnim() {
    _state = ScreenState::Coming;
    Tween arrival;
    // Empties the member as it reads it, so only one pack grows out of the icon; the next one
    // flies in from below.
    if (const Ref<Node> icon = std::exchange(_transitionObject, {})) {
        cardPackView->SetPosition(icon->Position()).SetLocalScale(0.3f);
        icon->Destroy();
        tween::LocalMove(cardPackView, {}, 0.5f);
        arrival = PopIn(cardPackView, 0.5f);
    } else {
        cardPackView->SetLocalPosition({900, -1400, 0}).SetLocalScale(1);
        arrival = tween::LocalPath(cardPackView, {{450, -250, 0}, {0, 0, 0}}, 0.7f, PathShape::CatmullRom)
                      .Eased(Ease::OutCubic);
    }
    arrival.OnComplete([this] { ShowTapToOpenBtn(); });
    tween::Scale(rays, 1, 0.5f).Delayed(0.3f);
}

void CardPackOpeningScreen::ShowTapToOpenBtn() {
    ShowPrompt(ScreenState::ReadyToOpen, "Tap to Open");
    tween::PunchRotation(cardPackView, {0, 0, WobbleDegrees}, WobbleSeconds);
    // The pack opens by itself after a second without a tap, counted in unscaled time.
    _autoOpen = tween::DelayedCall(this, AutoOpenSeconds, [this] { StartPackOpeningAnim(); }).Unscaled();
}

void CardPackOpeningScreen::StartPackOpeningAnim() {
    _state = ScreenState::Opening;
    // If the opening was started before the timer ran out, the timer must not start it a second
    // time.
    _autoOpen.Kill();
    HidePrompt();
    FadeInCardVisuals();
    tearParticles->Play();
    AudioManager::Instance()->PlaySound(SoundName::ClothMove);
    // The cover rises and fades together in 0.45 seconds, then the pack sinks for 0.4 seconds. The
    // first card is dealt only when both are over.
    _openingSequence =
        tween::Sequence(this)
            .Append(tween::LocalMove(cardPackCoverImage, Axis::Y, 300, 0.45f).Relative().Eased(Ease::OutCubic))
            .Join(tween::Fade(cardPackCoverCg, 0, 0.45f).Eased(Ease::InQuad))
            .AppendCallback([this] { cardPackCoverImage->node.SetActive(false); })
            .Append(tween::LocalMove(cardPackView, Axis::Y, -750, 0.4f).Relative().Eased(Ease::InOutSine))
            .OnComplete([this] { _revealRoutine = StartRoutine(PlayCardRevealAnimation()); });
}

void CardPackOpeningScreen::FadeInCardVisuals() {
    // Undoes the scale of the holder, so the cards look equally large in the pack however many
    // there are. At a holder scale of 1.3 a card gets 1.4 / 1.3, about 1.08, and shows at 1.4.
    const float unit = 1 / cardHolder->LocalScale().y;
    for (int i = 0; i < Count(_cards); ++i) {
        // The first three cards stand at 0, 45.2 and 90.4; the rest hide at 0 until the dealing
        // lifts them.
        const float height = i < FannedCards ? i * FanStep : 0;
        _cards[i]->node.SetLocalScale(ScaleInPack * unit).SetLocalPosition({0, height * unit, 0});
        _cards[i]->GetCg()->alpha = 1;
    }
}

Routine CardPackOpeningScreen::PlayCardRevealAnimation() {
    for (int i = 0; i < Count(_cards); ++i) {
        if (i > 0) co_await Seconds(DealInterval);
        DealCard(i);
    }
    // Lets the last card land before the pack drops away.
    co_await Seconds(DealSeconds);
    tween::LocalMove(cardPackView, {0, -1400, 0}, PopSeconds);
    PopOut(cardPackView).OnComplete([this] { cardPackView->SetActive(false); });
    co_await Seconds(0.2f);
    ShowTapToClaimBtn();
}

void CardPackOpeningScreen::DealCard(int index) {
    const Ref<CardView> card = _cards[index];
    const Ref<Node> slot = _ghostCards[index];
    const bool turnsOnTheWay = cardRevealAnimStyle == CardRevealAnimStyle::RevealOnTheWay;
    // Stops a rise that may still be running from an earlier deal, which would pull against the
    // flight.
    tween::Kill(card->node);
    tween::Scale(card->node, 1, DealSeconds).Eased(Ease::OutCubic);
    tween::Move(card->node, slot->Position(), DealSeconds)
        .Eased(Ease::OutCubic)
        .OnComplete([card, slot, turnsOnTheWay] {
            // Changes parent only on landing; during the flight the card keeps its place in the
            // layers of the pack.
            card->node.SetParent(slot);
            if (!turnsOnTheWay) card->Reveal();
        });
    if (turnsOnTheWay) card->Reveal();

    const float rise = FanStep / cardHolder->LocalScale().y;
    // Lifts the next three cards by one step. Card 3 starts at 0 and is lifted by the deals of
    // cards 0, 1 and 2, so it stands three steps up when its own turn comes.
    for (int next = index + 1; next <= index + FannedCards && next < Count(_cards); ++next) {
        tween::LocalMove(_cards[next]->node, Axis::Y, rise, DealInterval).Relative().Eased(Ease::OutCubic);
    }
}

void CardPackOpeningScreen::SkipOpeningAnimation() {
    // A skip can fall in the tearing or in the dealing, so both are stopped before the cards are
    // moved; otherwise cards already in their slots would be dealt again.
    _openingSequence.Kill();
    _revealRoutine.Stop();
    tween::Kill(cardPackView);
    for (int i = 0; i < Count(_cards); ++i) _cards[i]->SnapToRevealed(*_ghostCards[i]);
    cardPackView->SetActive(false);
    ShowTapToClaimBtn();
}

}  // namespace vintral::CollectionSystem
