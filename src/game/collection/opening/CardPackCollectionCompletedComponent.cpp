/*
 * Shows the header, badge and prizes of a completed collection, then clears them away in one or
 * two taps. Show fills the layout and plays the opening; the first tap runs PlayCloseSequence,
 * which finishes the screen unless there is a badge. With a badge, a copy of it is brought to the
 * middle and the tap area is enabled again, and the second tap flies that copy to the profile. The
 * existence of the copy is what tells the two taps apart.
 */
#include "game/collection/opening/CardPackCollectionCompletedComponent.h"

#include "engine/ui/Particles.h"
#include "game/collection/opening/Pops.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/targets/TargetRegistryComponent.h"

namespace vintral::CollectionSystem {
namespace {

constexpr float BlackFadeOutSeconds = 0.15f;

}  // namespace

Ref<CardPackCollectionCompletedComponent> CardPackCollectionCompletedComponent::Build(Node& parent) {
    using Self = CardPackCollectionCompletedComponent;
    return Assemble<Self>(parent, "collectionCompleted", [](Self& self, Node& root) {
        self.BuildBackdrop();
        const kit::Widget header = kit::Box(root, {900, 600}, "header").At(0, 850).Into(self.header);
        kit::Rays(header, 1500, kit::Reward.WithAlpha(0.35f));
        self.completedHeaderImage = kit::Icon(header, {}, 0).Size({900, 600});
        kit::ScreenTitle(header, "Collection Complete!").At(ui::Bottom, {0, -30});
        self.badgeImage = kit::Icon(root, {}, 380).At(0, 190).Shining();
        self.completionRewardsContainer = kit::Row(root, 0).At(0, -210);

        const kit::Widget early = kit::Felt(root, {1000, 400}).At(0, -690);
        self.earlyCompleteSectionRoot = early;
        kit::Tag(early, "Early Bonus", kit::Orange, {400, 96}).At(ui::Top);
        self.earlyCompleteRewardsContainer = kit::Row(kit::Group(early).Scaled(0.9f), 0).At(0, -20);

        self.confetti = kit::Box(root, {}).At(0, 300)->Add<ui::Particles>(ui::ParticleStyle::Confetti(140));
        self.BuildPrompt();
        self.badgeClaimParticle =
            kit::Box(root, {})->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 18));
    });
}

void CardPackCollectionCompletedComponent::Show(const CompletedCollectionModel& model, Action completedAction) {
    // Kept as a copy, since the taps that come long after this call still ask it for the badge and
    // the early prizes.
    _model = model;
    _completedAction = std::move(completedAction);
    node.SetActive(true);
    tapToContinueButton->interactable = false;
    completedHeaderImage->sprite = model.collectionCompletedHeaderSprite;

    const auto badges = BadgeManager::Instance();
    badgeImage->sprite = badges ? badges->GetBadgeSprite(model.badgeId) : Sprite();
    // Without a badge manager or a picture the node is off, so no empty image is drawn.
    badgeImage->node.SetActive(static_cast<bool>(badgeImage->sprite));
    // PlayCloseSequence leaves the image transparent, which would otherwise last into the next
    // showing.
    badgeImage->SetAlpha(1);

    _spawnedCompletionIcons = BuildCells(*completionRewardsContainer, model.completionRewards);
    _spawnedEarlyCompleteIcons = BuildCells(*earlyCompleteRewardsContainer, model.earlyCompleteRewards);
    earlyCompleteSectionRoot->SetActive(model.HasEarlyCompleteRewards());
    PlayOpenSequence();
}

void CardPackCollectionCompletedComponent::PlayOpenSequence() {
    blackScreen->alpha = 0;
    FadeBlackScreenIn();
    const Sequence sequence = NewSequence();
    float time = AddPop(sequence, PopSeconds / 2, header);
    sequence.InsertCallback(time, [this] {
        confetti->Play();
        AudioManager::Instance()->PlaySound(SoundName::WellDone);
    });
    if (_model.HasBadge()) time = AddPop(sequence, time, badgeImage);
    time = AddCellPops(sequence, time, _spawnedCompletionIcons);
    if (_model.HasEarlyCompleteRewards()) {
        time += PopSeconds;
        // The returned time is ignored on purpose: the early prizes begin 0.1 s after their panel,
        // while it may still be growing.
        AddPop(sequence, time, earlyCompleteSectionRoot);
        time = AddCellPops(sequence, time + 0.1f, _spawnedEarlyCompleteIcons);
    }
    AddPop(sequence, time, tapToContinueText);
    sequence.OnComplete([this] { tapToContinueButton->interactable = true; });
}

void CardPackCollectionCompletedComponent::OnTap() {
    FadeBlackScreenOut(BlackFadeOutSeconds);
    if (_badgeOverlayCopy) return ClaimBadge();
    PlayCloseSequence();
}

void CardPackCollectionCompletedComponent::PlayCloseSequence() {
    const Sequence sequence = NewSequence().Insert(0, PopOut(header)).Insert(0, PopOut(tapToContinueText));
    // The early prizes queue up behind these. If three prizes fly, they leave at PopSeconds, +0.1
    // and +0.2, and the first early one at +0.3.
    const float time = AddFlyOuts(sequence, PopSeconds, _spawnedCompletionIcons);
    if (_model.HasEarlyCompleteRewards()) {
        sequence.Insert(PopSeconds, PopOut(earlyCompleteSectionRoot));
        AddFlyOuts(sequence, time, _spawnedEarlyCompleteIcons);
    }
    if (!_model.HasBadge()) {
        sequence.OnComplete([this] { Finish(); });
        return;
    }
    // The copy lives under the overlay, so it can move on its own while the transparent original
    // keeps its place in the layout.
    _badgeOverlayCopy = RewardItemView::CreateOverlayCopy(badgeImage->node, overlayRoot);
    badgeImage->SetAlpha(0);
    // The duration is right only once all the flights have been inserted. With the default lead of
    // 1, a sequence of 2.5 s brings the badge forward at 1.5 s, and one of 0.8 s at 0.
    sequence.InsertCallback(std::max(0.0f, sequence.Duration() - badgeMoveLeadTime), [this] { BringBadgeForward(); });
}

void CardPackCollectionCompletedComponent::BringBadgeForward() {
    // The tap that started the closing also began a fade out, so the black screen has to come back
    // for the badge.
    FadeBlackScreenIn();
    PopIn(header);
    PopIn(tapToContinueText);
    tween::Scale(_badgeOverlayCopy, 1.5f, 0.5f).Eased(Ease::OutBack);
    // Tapping is allowed only when the badge has reached the middle, so the flight of ClaimBadge
    // does not compete with this move.
    tween::LocalMove(_badgeOverlayCopy, {}, 0.5f).OnComplete([this] { tapToContinueButton->interactable = true; });
}

void CardPackCollectionCompletedComponent::ClaimBadge() {
    PopOut(header);
    PopOut(tapToContinueText);
    const auto profileBadge = TargetRegistryManager::Instance()->GetTarget("ProfileBadge");
    // Stays null when no profile badge is registered or it has no target. The copy then just pops
    // out where it is.
    const Ref<Node> target = profileBadge && profileBadge->Target() ? &profileBadge->Target()->node : nullptr;
    Tween flight;
    if (target) {
        tween::Scale(_badgeOverlayCopy, 0.32f, 1).Eased(Ease::InBack);
        flight = tween::Move(_badgeOverlayCopy, target->Position(), 1).Eased(Ease::InBack);
    } else {
        flight = PopOut(_badgeOverlayCopy, 0.4f);
    }
    flight.OnComplete([this, target] { OnBadgeArrived(target); });
}

void CardPackCollectionCompletedComponent::OnBadgeArrived(Ref<Node> target) {
    // The position has to be taken before the copy is destroyed below.
    badgeClaimParticle->node.SetPosition(_badgeOverlayCopy->Position());
    badgeClaimParticle->Play();
    ProfileBadgeNotices.Run(_model.badgeId);
    _badgeOverlayCopy->Destroy();
    if (target) tween::PunchScale(target, Vec3(0.2f), PopSeconds);
    // Waits for the target's punch to end; without a target there is only a short pause.
    tween::DelayedCall(this, target ? PopSeconds : 0.1f, [this] { Finish(); }).Unscaled();
}

}  // namespace vintral::CollectionSystem
