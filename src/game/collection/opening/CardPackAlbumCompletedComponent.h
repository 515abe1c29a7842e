/*
 * Declares a screen that is built once and refilled for each album in its queue, with the
 * backdrop, prompt and prize handling taken from its base class.
 */
#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/collection/opening/CardPackCompletedScreen.h"

namespace vintral::CollectionSystem {

/// Celebrates the albums that a pack has completed, one after another.
class CardPackAlbumCompletedComponent final : public CardPackCompletedScreen {
public:
    static Ref<CardPackAlbumCompletedComponent> Build(Node& parent);

    /// Calls back after the last album.
    void Show(std::vector<CompletedAlbumModel> models, Action completedAction);

    // Seconds before a burst's node is destroyed, whatever its particles are doing.
    float particleLifetime = 1;

private:
    void OnTap() override;
    void HandleNext();
    void Handle(const CompletedAlbumModel& model);
    // Gives the time at which the next step may begin.
    float AddProgressFill(Sequence sequence, float time);
    void PlayParticleAt(Node& target);

    Ref<Node> albumCover;
    Ref<Node> albumFelt;
    Ref<ui::Image> albumImage;
    Ref<ui::Text> albumNameText;
    Ref<Node> headerTransform;
    Ref<Node> progressBarTransform;
    Ref<ui::Slider> progressSlider;
    Ref<Node> tickTransform;
    Ref<Node> rewardInfoTransform;
    Ref<Node> rewardTarget;
    Ref<Node> rewardsContainer;
    // Those still to come; the one on show has left the list.
    std::vector<CompletedAlbumModel> _models;
    Cells _items;
};

}  // namespace vintral::CollectionSystem
