/*
 * Shows one card from face down to claimed. `InitUsing` must come first, since the later steps
 * read the model and the star container it stores. `Reveal` turns the card with a flip, and
 * `SnapToRevealed` jumps to the same end. `Claim` shrinks the card away and, for a spare one,
 * sends out its stars; the node is destroyed only after the last star has landed, because their
 * tweens and callbacks still use it.
 */
#include "game/collection/opening/CardView.h"

#include "engine/core/Random.h"
#include "engine/ui/Particles.h"
#include "game/collection/opening/CardFlipper.h"
#include "game/collection/opening/Pops.h"
#include "game/collection/views/CardArt.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Labels.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float StarSize = 110;
constexpr float StarStagger = 0.05f;

Vec3 GetWorldCenter(const Node& target) {
    const ui::RectTransform* rect = ui::RectTransform::On(target);
    return rect ? rect->WorldCenter() : target.Position();
}

void Strike(Ref<Node> target) {
    HapticManager::Instance()->PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
    if (!target) return;
    // Ends a punch that is still running, so stars landing close together do not start from a
    // swollen scale.
    tween::Complete(target);
    tween::PunchScale(target, Vec3(0.15f), 0.2f, 6, 0.8f);
}

}  // namespace

void CardView::InitUsing(const DrawnCard& model, Ref<Node> starContainer) {
    _model = model;
    _starContainer = starContainer;
    // Turned half round, the card shows its back, which is itself built half turned.
    node.SetLocalEuler({0, 180, 0});
    cg->alpha = 0;

    nameText->SetText(model.cardName);
    icon->sprite = model.cardSprite;
    iconBg->sprite = model.cardIconBackgroundSprite;
    nameBg->sprite = model.cardNameBackgroundSprite;
    backFace->sprite = CardArt::ResolveBackFaceSprite(model.isSpecialAlbum, model.starValue);
    cardFrameImage->sprite = CardArt::ResolveFrameSprite(model.isSpecialAlbum, model.starValue);
    collectedStarImage->sprite = CardArt::ResolveStarSprite(model.starValue, true);
    newTag->SetActive(model.isNew);
    newGlow->SetActive(model.isNew);
}

void CardView::Reveal() {
    cardFlipper->RotateCard();
    // Sound and sparkles come halfway through the flip, not at its start.
    CallAfter(cardFlipper->flipDuration / 2, &CardView::Celebrate);
}

void CardView::Celebrate() {
    AudioManager::Instance()->PlaySound(IsNew() ? SoundName::TokenAppear : SoundName::Tap);
    if (IsNew()) sparkles->Play();
}

void CardView::SnapToRevealed(Node& parent) {
    tween::Kill(node);
    // A reveal cut short may still have this call waiting, and the sparkles would play again after
    // those below.
    CancelCalls(&CardView::Celebrate);
    node.SetParent(parent);
    node.SetPosition(parent.Position());
    cardFlipper->SnapToRevealed();
    cg->alpha = 1;
    PopIn(node.SetLocalScale(0.7f), 0.25f);
    if (IsNew()) sparkles->Play();
}

void CardView::Claim(Ref<Node> starTarget, Action onComplete) {
    const Action finish = [this, onComplete] {
        onComplete();
        node.Destroy();
    };
    if (IsNew()) {
        PopOut(node, 0.5f).OnComplete(finish);
    } else {
        // The card stays alive at scale 0 while its stars fly, as they set out from its position.
        // They belong to `_starContainer`, so they do not shrink with it.
        PopOut(node).OnComplete([this, starTarget, finish] { AnimateStarsTo(starTarget, finish); });
    }
}

void CardView::AnimateStarsTo(Ref<Node> starTarget, Action onComplete) {
    // With no star to land, the count below would never reach 0 and the screen would wait for this
    // card forever.
    if (_model.starValue < 1 || !starTarget) return onComplete();
    _starsInFlight = _model.starValue;
    for (int i = 0; i < _model.starValue; ++i) {
        FlyStar(i, GetWorldCenter(*starTarget)).OnComplete([this, starTarget, onComplete] {
            Strike(starTarget);
            if (--_starsInFlight == 0) onComplete();
        });
    }
}

Tween CardView::FlyStar(int index, Vec3 to) {
    const Ref<Node> star = kit::Icon(_starContainer, "star", StarSize).Scaled(0)->SetPosition(node.Position());
    // Spreads the stars evenly and then shakes them a little: three stars leave near 0, 120 and
    // 240 degrees, each up to 20 degrees off.
    const float angle = Radians(360.0f / _model.starValue * index + Random::Range(-20.0f, 20.0f));
    const float reach = starScatterRadius * Random::Range(0.7f, 1.0f);
    const Vec3 burst = node.Position() + Vec3(std::cos(angle), std::sin(angle), 0) * reach;
    // The middle of the way, moved by up to half the scatter radius, so the stars do not share one
    // curve.
    const Vec3 bend = (burst + to) / 2.0f + Vec3(Random::InsideUnitCircle() * (starScatterRadius / 2), 0);
    // A star takes 0.75 seconds after its delay, so the fifth, delayed by 0.2, lands at 0.95.
    return tween::Sequence(this)
        .AppendInterval(StarStagger * index)
        .Append(tween::Move(star, burst, 0.25f))
        .Join(PopIn(star, 0.25f))
        .Append(tween::Path(star, {bend, to}, 0.5f, PathShape::CatmullRom).Eased(Ease::InQuad))
        .AppendCallback([star] { star->Destroy(); });
}

}  // namespace vintral::CollectionSystem
