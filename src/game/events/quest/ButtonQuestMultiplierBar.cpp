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
    bar.track = track;
    for (int step = 0; step < ShownSteps; ++step) {
        const float x = width / (2 * ShownSteps) + step * width / ShownSteps;
        kit::Disc(track, 20, colors::White.WithAlpha(0.6f)).At(ui::Left, {x, 0});
        bar.labels.push_back(kit::Label(track, Times(1), LabelSize)
                                 .Outlined(color)
                                 .Size({width / ShownSteps, 56})
                                 .At(ui::Left, {x, -LabelDrop}));
    }
    const kit::Widget marker =
        kit::Plate(track, MarkerSize, kit::Reward, MarkerSize.y / 2).Named("currentMultiplier").At(ui::Left);
    bar.marker = marker;
    bar.markerText = kit::Label(marker, Times(1), 52).Outlined(kit::Ink).Size(MarkerSize - Vec2(16, 8));
    bar.Show(nullptr, 1);
    return bar;
}

void ButtonQuestMultiplierBar::SetMultiplierBarTexts(const ButtonQuestManager* manager,
                                                     const std::vector<Ref<ui::Text>>& labels) {
    if (!manager || !manager->IsInitialized) return;
    const auto steps = manager->MultiplierSteps();
    if (steps.empty()) return;
    const int count = std::min({static_cast<int>(steps.size()), static_cast<int>(labels.size()), ShownSteps});
    for (int i = 0; i < count; ++i) {
        if (labels[i]) labels[i]->SetText(Times(steps[i]));
    }
}

float ButtonQuestMultiplierBar::MarkerX(const ButtonQuestManager* manager, int multiplier, float trackWidth) {
    const int index = manager ? manager->GetMultiplierIndex(multiplier) : 0;
    const float gap = DeviceInfoHelper::IsTablet() ? TabletGap : PhoneGap;
    return index * (trackWidth + gap) / ShownSteps;
}

float ButtonQuestMultiplierBar::MarkerX(const ButtonQuestManager* manager, int multiplier) const {
    if (!track) return 0;
    return MarkerX(manager, multiplier, track->Width());
}

void ButtonQuestMultiplierBar::Show(const ButtonQuestManager* manager, int multiplier) const {
    if (!marker || !markerText) return;
    const float firstStep = track ? track->Width() / (2 * ShownSteps) : 0;
    marker->SetAnchoredX(firstStep + MarkerX(manager, multiplier));
    markerText->SetText(Times(multiplier));
}

Sequence ButtonQuestMultiplierBar::Animate(Owner owner, const ButtonQuestManager* manager, int from, int to,
                                           float seconds) const {
    Show(manager, from);
    const float firstStep = track ? track->Width() / (2 * ShownSteps) : 0;
    const Ref<ui::Text> text = markerText;
    return tween::Sequence(owner)
        .Append(tween::Int(owner, from, to, seconds,
                           [text](int value) {
                               if (text) text->SetText(Times(value));
                           })
                    .Eased(Ease::OutCubic))
        .Join(tween::AnchoredX(marker, firstStep + MarkerX(manager, to), seconds).Eased(Ease::OutCubic))
        .AppendCallback([text, to] {
            if (text) text->SetText(Times(to));
        });
}

}  // namespace vintral
