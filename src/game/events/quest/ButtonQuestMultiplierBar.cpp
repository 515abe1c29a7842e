/*
 * Draws a five-step multiplier ladder and slides a marker along it. Build makes the widgets with
 * x1 on every label, since it has no manager to ask, and SetMultiplierBarTexts writes the real
 * steps later. Show and Animate place the marker by the same sum, half a step's width plus
 * GetMultiplierX, so a marker that was set and one that was moved end at the same place.
 */
#include "game/events/quest/ButtonQuestMultiplierBar.h"

#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float TrackHeight = 44;
constexpr Vec2 MarkerSize{132, 80};
constexpr float LabelSize = 40;
constexpr float LabelDrop = 66;
// Between the steps' fifths of the track.
constexpr float PhoneGap = 5;
constexpr float TabletGap = 8;

std::string Times(int multiplier) {
    return fmt::format("x{}", multiplier);
}

}  // namespace

ButtonQuestMultiplierBar ButtonQuestMultiplierBar::Build(Node& parent, float width, Color color) {
    ButtonQuestMultiplierBar bar;
    const kit::Widget track =
        kit::Plate(parent, {width, TrackHeight}, kit::Stitch, TrackHeight / 2).Named("multiplierTrack");
    bar.multiplierTrack = track;
    for (int step = 0; step < ShownSteps; ++step) {
        // The middle of each fifth: on a track 500 wide the steps stand at 50, 150, 250, 350 and
        // 450.
        const float x = width / (2 * ShownSteps) + step * width / ShownSteps;
        kit::Disc(track, 20, colors::White.WithAlpha(0.6f)).At(ui::Left, {x, 0});
        bar.multiplierBarTexts.push_back(kit::Label(track, Times(1), LabelSize)
                                             .Outlined(color)
                                             .Size({width / ShownSteps, 56})
                                             .At(ui::Left, {x, -LabelDrop}));
    }
    const kit::Widget marker =
        kit::Plate(track, MarkerSize, kit::Reward, MarkerSize.y / 2).Named("currentMultiplier").At(ui::Left);
    bar.currentMultiplierImage = marker;
    bar.multiplierText = kit::Label(marker, Times(1), 52).Outlined(kit::Ink).Size(MarkerSize - Vec2(16, 8));
    // Without a manager the step index is 0, so a new bar starts with its marker on the first
    // step.
    bar.Show(nullptr, 1);
    return bar;
}

void ButtonQuestMultiplierBar::SetMultiplierBarTexts(const ButtonQuestManager* manager,
                                                     const std::vector<Ref<ui::Text>>& multiplierBarTexts) {
    // Until the manager is initialised the labels keep what they have, which is x1 after Build.
    if (!manager || !manager->IsInitialized) return;
    const auto steps = manager->MultiplierSteps();
    if (steps.empty()) return;
    // A ladder shorter than the row of labels leaves the remaining labels as they were.
    const int count =
        std::min({static_cast<int>(steps.size()), static_cast<int>(multiplierBarTexts.size()), ShownSteps});
    for (int i = 0; i < count; ++i) {
        if (multiplierBarTexts[i]) multiplierBarTexts[i]->SetText(Times(steps[i]));
    }
}

float ButtonQuestMultiplierBar::GetMultiplierX(const ButtonQuestManager* manager, int multiplier, float trackWidth) {
    // No manager counts as the first step. With one, index 2 on a phone's track 500 wide gives 2 ×
    // 505 / 5 = 202.
    const int index = manager ? manager->GetMultiplierIndex(multiplier) : 0;
    const float gap = DeviceInfoHelper::IsTablet() ? TabletGap : PhoneGap;
    return index * (trackWidth + gap) / ShownSteps;
}

float ButtonQuestMultiplierBar::GetMultiplierX(const ButtonQuestManager* manager, int multiplier) const {
    if (!multiplierTrack) return 0;
    return GetMultiplierX(manager, multiplier, multiplierTrack->Width());
}

void ButtonQuestMultiplierBar::Show(const ButtonQuestManager* manager, int multiplier) const {
    if (!currentMultiplierImage || !multiplierText) return;
    const float firstStep = multiplierTrack ? multiplierTrack->Width() / (2 * ShownSteps) : 0;
    currentMultiplierImage->SetAnchoredX(firstStep + GetMultiplierX(manager, multiplier));
    multiplierText->SetText(Times(multiplier));
}

// The marker jumps to `from` at once, before the sequence runs. The text then passes through the
// whole numbers between the two values, not just the ladder's steps, while the marker heads
// straight for the place of `to`, worked out from the track's width at the time of this call.
Sequence ButtonQuestMultiplierBar::Animate(Owner owner, const ButtonQuestManager* manager, int from, int to,
                                           float seconds) const {
    Show(manager, from);
    const float firstStep = multiplierTrack ? multiplierTrack->Width() / (2 * ShownSteps) : 0;
    // The callbacks capture the text instead of `this`, so they don't depend on where this struct
    // lives by then.
    const Ref<ui::Text> text = multiplierText;
    return tween::Sequence(owner)
        .Append(tween::Int(owner, from, to, seconds,
                           [text](int value) {
                               if (text) text->SetText(Times(value));
                           })
                    .Eased(Ease::OutCubic))
        .Join(tween::AnchoredX(currentMultiplierImage, firstStep + GetMultiplierX(manager, to), seconds)
                  .Eased(Ease::OutCubic))
        .AppendCallback([text, to] {
            if (text) text->SetText(Times(to));
        });
}

}  // namespace vintral
