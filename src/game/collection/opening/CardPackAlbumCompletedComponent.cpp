/*
 * Plays a celebration for each completed album in turn: the cover, a progress bar that fills up, a
 * tick, then the prizes. Show stores the queue and the callback, HandleNext takes the front album,
 * and Handle lays out its animation by passing a running time from step to step. A tap pops the
 * parts out and sends the prizes off, and the end of that sequence leads back to HandleNext until
 * the queue is empty.
 */
#include "game/collection/opening/CardPackAlbumCompletedComponent.h"

#include "engine/ui/Particles.h"
#include "game/collection/opening/Pops.h"
#include "game/collection/views/CardArt.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CardPackAlbumCompletedComponent> CardPackAlbumCompletedComponent::Build(Node& parent) {
    return Assemble<CardPackAlbumCompletedComponent>(
        parent, "albumCompleted", [](CardPackAlbumCompletedComponent& self, Node& root) {
            self.BuildBackdrop();
            const kit::Widget album = kit::Box(root, {560, 640}, "album").At(0, 430).Into(self.albumCover);
            kit::Rays(album, 1400, kit::Reward.WithAlpha(0.4f));
            const kit::Widget cover = kit::Felt(album, {560, 640}).Into(self.albumFelt);
            self.albumImage = CardArt::Shaded(kit::Icon(kit::Disc(cover, 390, kit::Paper).At(0, 70), {}, 290));
            self.albumNameText = kit::Title(cover, {}, 76).Size({470, 130}).At(0, -210);
            self.headerTransform = kit::ScreenTitle(root, "Album Complete!");

            const kit::Widget bar = kit::ProgressBar(root, {640, 84}).At(-50, -60);
            bar.Into(self.progressBarTransform, self.progressSlider);
            self.rewardTarget = kit::Box(bar, {180, 180}, "rewardTarget").At(ui::Right, {50, 8});
            self.tickTransform = kit::RoundButton(root, "tick", "check", kit::Go, 200).At(0, -60).Blocking(false);
            self.tickTransform->Get<ui::Button>()->SetEnabled(false);
            self.rewardInfoTransform = kit::Title(root, "Your Prize", 76).At(0, -320);
            self.rewardsContainer = kit::Row(root, 0).At(0, -620);
            self.BuildPrompt();
        });
}

void CardPackAlbumCompletedComponent::Show(std::vector<CompletedAlbumModel> models, Action completedAction) {
    _models = std::move(models);
    _completedAction = std::move(completedAction);
    node.SetActive(true);
    blackScreen->node.SetActive(true);
    // Full black at once, so the first album skips the wait that Handle gives when the black
    // screen is off.
    blackScreen->alpha = 1;
    HandleNext();
}

void CardPackAlbumCompletedComponent::HandleNext() {
    // An empty list given to Show ends here too, and so calls back at once.
    if (_models.empty()) return Finish();
    Handle(_models.front());
    // Erased only after Handle, which reads the model by reference. The callbacks that Handle
    // leaves behind hold the screen and not the model.
    _models.erase(_models.begin());
}

void CardPackAlbumCompletedComponent::Handle(const CompletedAlbumModel& model) {
    tapToContinueButton->interactable = false;
    kit::Recolor(albumFelt, model.color);
    albumImage->sprite = model.iconSprite;
    albumNameText->SetText(model.albumName);
    _items = BuildCells(*rewardsContainer, model.rewards);
    HandleRewardObject(*rewardTarget, model.rewards);

    const Sequence sequence = NewSequence();
    // Must be read before the fade in switches the black screen on. Once the previous album's fade
    // out has switched it off, the header waits half a pop for the dark to return.
    float time = blackScreen->node.ActiveSelf() ? 0 : PopSeconds / 2;
    FadeBlackScreenIn();
    time = AddPop(sequence, time, headerTransform);
    time = AddPop(sequence, time, albumCover);
    time = AddProgressFill(sequence, time);
    sequence.InsertCallback(time, [this] {
        PlayParticleAt(*tickTransform);
        AudioManager::Instance()->PlaySound(SoundName::WellDone);
    });
    time = AddPop(sequence, time, tickTransform);
    time = AddPop(sequence, time, rewardInfoTransform);
    time = AddCellPops(sequence, time, _items);
    AddPop(sequence, time, tapToContinueText);
    sequence.OnComplete([this] { tapToContinueButton->interactable = true; });
}

// Pops the bar in, fills it, bursts at the prize and pops the bar out. Begun at time t, it returns
// t + 2 * PopSeconds + 0.4.
float CardPackAlbumCompletedComponent::AddProgressFill(Sequence sequence, float time) {
    constexpr float FillSeconds = 0.4f;
    // The bar is reused, so it would still be full from the album before.
    progressSlider->SetValue(0);
    time = AddPop(sequence, time, progressBarTransform);
    sequence.Insert(time, tween::Fill(progressSlider, 1, FillSeconds).Eased(Ease::OutCubic));
    time += FillSeconds;
    sequence.InsertCallback(time, [this] { PlayParticleAt(*rewardTarget); });
    sequence.Insert(time, PopOut(progressBarTransform));
    return time + PopSeconds;
}

void CardPackAlbumCompletedComponent::PlayParticleAt(Node& target) {
    // Not under the target, which is growing or shrinking at that moment.
    Node& burst = kit::Box(overlayRoot, {}, "burst")->SetPosition(target.Position());
    burst.Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("star"), 18)).Play();
    tween::DelayedCall(burst, particleLifetime, [&burst] { burst.Destroy(); }).Unscaled();
}

void CardPackAlbumCompletedComponent::OnTap() {
    FadeBlackScreenOut(PopSeconds);
    const Sequence sequence = NewSequence();
    // The progress bar is not in this list, as it has popped out before the tap is allowed.
    for (const Ref<Node>& part : {headerTransform, albumCover, tickTransform, rewardInfoTransform, tapToContinueText}) {
        sequence.Insert(0, PopOut(part));
    }
    AddFlyOuts(sequence, PopSeconds, _items);
    sequence.OnComplete([this] { HandleNext(); });
}

}  // namespace vintral::CollectionSystem
