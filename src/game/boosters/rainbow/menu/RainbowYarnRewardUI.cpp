/*
 * Plays the reward scene as two routines around one tap. Show resets the screen, lays the picture
 * over its source and starts Enter, which brings in the picture and texts and finally enables the
 * button. The tap runs Leave, which takes the texts away, flies the picture to the target kept in
 * _to and ends in CloseNow.
 */
#include "game/boosters/rainbow/menu/RainbowYarnRewardUI.h"

#include "game/boosters/rainbow/RainbowYarnArt.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Containers.h"
#include "game/kit/Ui.h"
#include "game/menus/widgets/HQText.h"

namespace vintral::RainbowYarnSystem {
namespace {

constexpr Vec2 CenterSize{420, 420};
constexpr Vec2 TargetSize{100, 100};
constexpr float JumpInSeconds = 1;
constexpr float JumpInPower = 500;

Tween GrowIn(NodeArg text, float seconds) {
    return tween::Scale(text, 1, seconds).Eased(Ease::OutBack);
}

void ShrinkOut(NodeArg text, float seconds) {
    tween::Scale(text, 0, seconds).Eased(Ease::InBack);
}

}  // namespace

void RainbowYarnRewardUI::Show(Node& from, Node& to, const std::string& subtitle) {
    _to = to;
    node.SetActive(true);
    // The screen is reused, and Leave ends with the panel and the picture faded out, so each run
    // has to set both alphas again.
    blackScreen->SetAlpha(0);
    panelGroup->alpha = 1;
    fullScreenButton->interactable = false;
    for (Node* text : {&titleHQText->node, &amountText->node, &tapText->node}) text->SetLocalScale(0);
    amountText->SetText(subtitle);
    SnapshotLike(from);
    rewardCanvasGroup->alpha = 1;
    centerAnchor->SetActive(false);
    StartRoutine(Enter());
}

void RainbowYarnRewardUI::SnapshotLike(Node& from) {
    const Rect bounds = ui::RectOf(from).BoundsIn(node);
    ui::RectOf(rewardImage).SetAnchored(bounds.Center()).SetSize(bounds.Size());
    // Nothing later resets this scale, so it multiplies the sizes tweened afterwards: 420 in the
    // middle shows as 504, and 100 at the target as 120.
    rewardImage->SetLocalScale(1.2f);
}

Routine RainbowYarnRewardUI::Enter() {
    co_await Seconds(0.1f);
    HapticManager::Instance()->PlayMedium();
    AudioManager::Instance()->PlaySound(SoundName::WellDone);
    tween::Fade(blackScreen, 0.99f, 0.6f).Eased(Ease::Linear);
    tween::LocalJump(rewardImage, centerAnchor->LocalPosition(), JumpInPower, 1, JumpInSeconds).Eased(Ease::OutCubic);
    // The jump starts at 0.1 s and ends at 1.1 s, about when the waits below end and the button
    // goes live. With shorter waits a tap could start Leave first, and this callback would then
    // switch the rays on again.
    tween::Size(rewardImage, CenterSize, JumpInSeconds).Eased(Ease::OutSine).OnComplete([this] {
        centerAnchor->SetActive(true);
    });
    co_await Seconds(0.2f);

    GrowIn(titleHQText, 0.6f);
    co_await NextStep();
    titleHQText->AnimateText("Rainbow Yarn");
    co_await Seconds(0.25f);
    GrowIn(amountText, 0.4f);
    co_await Seconds(0.25f);
    co_await GrowIn(tapText, 0.3f);
    fullScreenButton->interactable = true;
}

Routine RainbowYarnRewardUI::Leave() {
    // Comes first so that a second tap cannot start a second Leave.
    fullScreenButton->interactable = false;
    tween::Fade(blackScreen, 0, 0.8f).Eased(Ease::Linear);
    ShrinkOut(tapText, 0.25f);
    co_await Seconds(0.15f);
    ShrinkOut(amountText, 0.3f);
    co_await Seconds(0.15f);
    ShrinkOut(titleHQText, 0.5f);
    co_await Seconds(0.25f);

    centerAnchor->SetActive(false);
    co_await FlyBack();
    rewardCanvasGroup->alpha = 0;
    tween::PunchScale(_to, Vec3(0.18f), 0.18f, 1, 0);
    SpawnArriveParticleAtTarget();
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    co_await tween::Fade(panelGroup, 0, 0.1f);
    CloseNow();
}

Tween RainbowYarnRewardUI::FlyBack() {
    constexpr float FlightSeconds = 0.38f;
    const Vec2 destination = ui::RectOf(_to).BoundsIn(node).Center();
    // The picture first rises 250 in 0.22 s, then moves and shrinks together for 0.38 s, so the
    // flight takes 0.6 s.
    const float top = ui::RectOf(rewardImage).Anchored().y + 250;
    return tween::Sequence(this)
        .Append(tween::AnchoredY(rewardImage, top, 0.22f).Eased(Ease::OutCubic))
        .Append(tween::Anchored(rewardImage, destination, FlightSeconds).Eased(Ease::Linear))
        .Join(tween::Size(rewardImage, TargetSize, FlightSeconds).Eased(Ease::InOutSine));
}

void RainbowYarnRewardUI::SpawnArriveParticleAtTarget() {
    // The burst belongs to the target, not to this screen, so it plays on after the screen is
    // switched off.
    Node& burst = kit::Group(_to, "burst");
    burst.Add<ui::Particles>(RainbowYarnArt::Burst()).Play();
    burst.DestroyAfter(1);
}

void RainbowYarnRewardUI::CloseNow() {
    // Hiding comes before the event, so a listener that calls Show again is not undone.
    node.SetActive(false);
    OnClosed.Raise();
}

}  // namespace vintral::RainbowYarnSystem
