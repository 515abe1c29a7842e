#include "game/league/view/LPCollectionAnimation.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/league/view/RewardChestView.h"

namespace vintral {
namespace {

constexpr float IconSize = 90;

}  // namespace

Ref<LPCollectionAnimationComponent> LPCollectionAnimationComponent::Build(Node& parent) {
    const kit::Widget root = kit::Group(parent, "LPCollection");
    return AssembleOn<LPCollectionAnimationComponent>(root, [&](LPCollectionAnimationComponent& self, Node&) {
        const kit::Widget ribbon = kit::Ribbon(root, "League Points", kit::Neutral, {620, 170}).At(0, 200).Hidden();
        self.lpRibbonObject = ribbon;
        self.lpRewardView = LeaguePointRewardView::Build(kit::Box(ribbon, {}).At(0, -130), 100);
    });
}

void LPCollectionAnimationComponent::PlaySequence(int startLP, int earnedLP, int maxLP, Node& iconContainer,
                                                  Action onComplete) {
    tween::Kill(node);
    const bool barMode = maxLP >= 1;
    if (!barMode) maxLP = startLP + earnedLP;
    const Ref<Node> target = barMode ? lpProgressIconTarget : totalProgressIconTarget;
    const int endLP = std::min(maxLP, startLP + earnedLP);
    lpProgressObject->SetActive(barMode);
    totalProgressObject->SetActive(!barMode);
    if (barMode) {
        lpProgressIconTarget->SetLocalScale(1);
        lpProgressBarImage->node.SetLocalScale(1);
        lpProgressBarImage->SetValueSilently(static_cast<float>(startLP) / maxLP);
        lpProgressText->SetText(fmt::format("{0} / {1}", startLP, maxLP));
    }
    lpRewardView->SetAmount(earnedLP);
    lpRibbonObject->SetLocalScale(0);
    lpRibbonObject->SetActive(true);
    const Vec3 ribbonAt = lpRibbonObject->Position();
    const Vec3 targetAt = target->Position();

    const float start = ribbonScaleInDuration + ribbonHoldDuration + ribbonScaleOutDuration;
    const float popSpan = std::max(iconPopDuration, iconScatterDuration);
    std::vector<Vec3> scatter;
    std::vector<float> hover;
    float firstArrival = std::numeric_limits<float>::infinity();
    for (int i = 0; i < iconCount; ++i) {
        const Vec2 u = Random::InsideUnitCircle();
        scatter.push_back(ribbonAt + Vec3(u.x * scatterRadius, u.y * scatterRadius, 0));
        hover.push_back(Random::Range(iconHoverMin, iconHoverMax));
        firstArrival = std::min(firstArrival, start + iconStagger * i + popSpan + hover.back() + flightDuration);
    }

    const Sequence sequence = tween::Sequence(node);
    sequence.Append(tween::Scale(lpRibbonObject, 1, ribbonScaleInDuration).Eased(Ease::OutBack));
    sequence.AppendInterval(ribbonHoldDuration);
    sequence.Append(tween::Scale(lpRibbonObject, 0, ribbonScaleOutDuration).Eased(Ease::InBack));
    const Ref<Node> ribbon = lpRibbonObject;
    sequence.InsertCallback(start, [ribbon] {
        if (ribbon) ribbon->SetActive(false);
    });

    for (int i = 0; i < iconCount; ++i) {
        const kit::Widget icon = kit::Icon(iconContainer, "League_XP", IconSize);
        icon->SetPosition(ribbonAt);
        icon->SetLocalScale(0);
        const float begin = start + iconStagger * i;
        sequence.Insert(begin, tween::Scale(icon, 1, iconPopDuration).Eased(Ease::OutBack));
        sequence.Insert(begin, tween::Move(icon, scatter[i], iconScatterDuration).Eased(Ease::OutCubic));
        const float flight = begin + popSpan + hover[i];
        const Vec3 from = scatter[i];
        const Vec2 d{targetAt.x - from.x, targetAt.y - from.y};
        const float length = std::hypot(d.x, d.y);
        Vec3 bend = (from + targetAt) * 0.5f;
        if (length >= 0.00001f) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            bend += Vec3(-d.y / length, d.x / length, 0) * (curveHeight * side);
        }
        sequence.Insert(
            flight, tween::Path(icon, {bend, targetAt}, flightDuration, PathShape::CatmullRom).Eased(Ease::InQuart));
        sequence.Insert(flight, tween::Scale(icon, 0.8f, flightDuration).Eased(Ease::InQuad));
        const Ref<Node> flying = icon;
        sequence.InsertCallback(flight + flightDuration, [flying, target] {
            if (flying) flying->Destroy();
            if (target) {
                tween::Kill(target);
                target->SetLocalScale(1);
                tween::PunchScale(target, Vec3(0.25f), 0.2f, 5, 0.5f);
            }
            if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
            if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::TokenCollect);
        });
    }

    if (barMode) {
        const Ref<ui::Slider> fill = lpProgressBarImage;
        const Ref<ui::Text> text = lpProgressText;
        const float from = static_cast<float>(startLP) / maxLP;
        const float to = static_cast<float>(endLP) / maxLP;
        sequence.Insert(firstArrival, tween::Float(node, from, to, barFillDuration,
                                                   [fill, text, maxLP](float value) {
                                                       if (fill) fill->SetValueSilently(value);
                                                       if (text) {
                                                           text->SetText(fmt::format(
                                                               "{0} / {1}", static_cast<int>(maxLP * value), maxLP));
                                                       }
                                                   })
                                          .Eased(Ease::OutQuad)
                                          .OnComplete([fill, text, to, endLP, maxLP] {
                                              if (fill) fill->SetValueSilently(to);
                                              if (text) text->SetText(fmt::format("{0} / {1}", endLP, maxLP));
                                          }));
    } else {
        const Ref<ui::Text> text = totalProgressText;
        sequence.Insert(firstArrival,
                        tween::Float(node, static_cast<float>(startLP), static_cast<float>(endLP), barFillDuration,
                                     [text](float value) {
                                         if (text) text->SetText(std::to_string(static_cast<int>(value)));
                                     })
                            .Eased(Ease::OutQuad)
                            .OnComplete([text, endLP] {
                                if (text) text->SetText(std::to_string(endLP));
                            }));
    }
    const Ref<Node> block = barMode ? lpProgressBar : totalProgressBar;
    sequence.InsertCallback(firstArrival + barFillDuration, [block] {
        if (block) tween::PunchScale(block, Vec3(0.15f), 0.3f, 6, 0.4f);
    });
    sequence.AppendInterval(0.2f);
    sequence.OnComplete(std::move(onComplete));
}

}  // namespace vintral
