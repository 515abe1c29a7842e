#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/collection/opening/CardPackCompletedScreen.h"

namespace engine::ui {
class Particles;
}

namespace vintral::CollectionSystem {

/// Celebrates a completed collection. One tap sends its prizes home, and a second its badge, if it gave one.
class CardPackCollectionCompletedComponent final : public CardPackCompletedScreen {
public:
    static Ref<CardPackCollectionCompletedComponent> Build(Node& parent);

    void Show(const CompletedCollectionModel& model, Action completedAction);

    /// The badge comes forward this long before the last prize has landed.
    float badgeMoveLeadTime = 1;

private:
    void OnTap() override;
    void PlayOpenSequence();
    void PlayCloseSequence();
    void BringBadgeForward();
    void ClaimBadge();
    void OnBadgeArrived(Ref<Node> target);

    Ref<Node> header;
    Ref<ui::Image> completedHeaderImage;
    Ref<ui::Particles> confetti;
    Ref<ui::Image> badgeImage;
    Ref<ui::Particles> badgeClaimParticle;
    Ref<Node> completionRewardsContainer;
    Ref<Node> earlyCompleteSectionRoot;
    Ref<Node> earlyCompleteRewardsContainer;
    CompletedCollectionModel _model;
    Cells _spawnedCompletionIcons;
    Cells _spawnedEarlyCompleteIcons;
    Ref<Node> _badgeOverlayCopy;
};

}  // namespace vintral::CollectionSystem
