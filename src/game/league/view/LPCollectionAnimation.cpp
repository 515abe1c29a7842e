/*
 * Plays the hand-over of league points as one timed sequence on the component's node. PlaySequence
 * picks the bar or the plain total, sets the starting picture, and rolls a flight plan that fixes
 * when each icon leaves and when the first one lands. The ribbon, the icon flights and the filling
 * are then placed on that shared timeline, so the numbers begin to rise as the first icon touches
 * the target. The points are only displayed here, from the values passed in.
 */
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

// Builds the ribbon alone. The nodes of the bar and of the total have to be assigned by the caller
// before PlaySequence, which uses the progress objects of both modes without a null check.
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
    // Without a goal the cap becomes the sum itself, so the `min` below cuts nothing off.
    if (!barMode) maxLP = startLP + earnedLP;
    const Ref<Node> target = barMode ? lpProgressIconTarget : totalProgressIconTarget;
    // In bar mode the end stops at the goal: 80 points plus 50 with a goal of 100 end at 100, not
    // 130.
    const int endLP = std::min(maxLP, startLP + earnedLP);
    ShowStart(startLP, earnedLP, maxLP, barMode);
    // The random hovers are rolled once, before anything is scheduled, because the icons and the
    // filling must share the same arrival times.
    const Flights flights = PlanFlights(lpRibbonObject->Position(), target->Position());

    const Sequence sequence = tween::Sequence(node);
    // The ribbon is appended while the sequence is still empty, so its parts run from time zero.
    // The later steps are inserted at absolute times counted from that same zero.
    AppendRibbon(sequence, flights.start);
    InsertIconFlights(sequence, iconContainer, flights, target);
    if (barMode) {
        InsertBarFill(sequence, flights.firstArrival, startLP, endLP, maxLP);
    } else {
        InsertTotalCount(sequence, flights.firstArrival, startLP, endLP);
    }
    const Ref<Node> block = barMode ? lpProgressBar : totalProgressBar;
    // The block gives its punch at the moment the filling ends. With the default timings and a
    // first arrival at 1.91 seconds, that is 2.91.
    sequence.InsertCallback(flights.firstArrival + barFillDuration, [block] {
        if (block) tween::PunchScale(block, Vec3(0.15f), 0.3f, 6, 0.4f);
    });
    // The punch starts from a callback and so adds no length to the sequence; this pause keeps
    // `onComplete` from firing at the same instant.
    sequence.AppendInterval(0.2f);
    sequence.OnComplete(std::move(onComplete));
}

void LPCollectionAnimationComponent::ShowStart(int startLP, int earnedLP, int maxLP, bool barMode) {
    lpProgressObject->SetActive(barMode);
    totalProgressObject->SetActive(!barMode);
    if (barMode) {
        lpProgressIconTarget->SetLocalScale(1);
        lpProgressBarImage->node.SetLocalScale(1);
        // The division is sound because bar mode means a `maxLP` of at least 1.
        lpProgressBarImage->SetValueSilently(static_cast<float>(startLP) / maxLP);
        lpProgressText->SetText(fmt::format("{0} / {1}", startLP, maxLP));
    }
    lpRewardView->SetAmount(earnedLP);
    // The scale drops to zero before the ribbon is switched on, so it does not flash at full size
    // ahead of its pop.
    lpRibbonObject->SetLocalScale(0);
    lpRibbonObject->SetActive(true);
}

LPCollectionAnimationComponent::Flights LPCollectionAnimationComponent::PlanFlights(Vec3 ribbonAt,
                                                                                    Vec3 targetAt) const {
    Flights flights{ribbonAt, targetAt};
    flights.start = ribbonScaleInDuration + ribbonHoldDuration + ribbonScaleOutDuration;
    // Starting from infinity lets the first icon set the value, which needs an `iconCount` of at
    // least 1.
    flights.firstArrival = std::numeric_limits<float>::infinity();
    // Pop and scatter run side by side, so the longer one decides when an icon is ready to hover:
    // 0.28 seconds by default. InsertIconFlights works out the same span, and the two must stay
    // equal.
    const float popSpan = std::max(iconPopDuration, iconScatterDuration);
    for (int i = 0; i < iconCount; ++i) {
        const Vec2 u = Random::InsideUnitCircle();
        flights.scatter.push_back(ribbonAt + Vec3(u.x * scatterRadius, u.y * scatterRadius, 0));
        flights.hover.push_back(Random::Range(iconHoverMin, iconHoverMax));
        // The first icon to leave need not be the first to land, since the hovers differ. With the
        // defaults icon 0 lands between 1.03 + 0.28 + 0.05 + 0.55 = 1.91 and 2.04 seconds, while
        // icon 1 can land at 1.955.
        flights.firstArrival = std::min(
            flights.firstArrival, flights.start + iconStagger * i + popSpan + flights.hover.back() + flightDuration);
    }
    return flights;
}

void LPCollectionAnimationComponent::AppendRibbon(const Sequence& sequence, float hidden) {
    sequence.Append(tween::Scale(lpRibbonObject, 1, ribbonScaleInDuration).Eased(Ease::OutBack));
    sequence.AppendInterval(ribbonHoldDuration);
    sequence.Append(tween::Scale(lpRibbonObject, 0, ribbonScaleOutDuration).Eased(Ease::InBack));
    const Ref<Node> ribbon = lpRibbonObject;
    // `hidden` is the sum of the three spans appended above, 0.35 + 0.5 + 0.18 = 1.03 seconds by
    // default, so the ribbon goes off just as its shrinking ends.
    sequence.InsertCallback(hidden, [ribbon] {
        if (ribbon) ribbon->SetActive(false);
    });
}

void LPCollectionAnimationComponent::InsertIconFlights(const Sequence& sequence, Node& iconContainer,
                                                       const Flights& flights, const Ref<Node>& target) {
    const float popSpan = std::max(iconPopDuration, iconScatterDuration);
    const Vec3 targetAt = flights.to;
    for (int i = 0; i < iconCount; ++i) {
        const kit::Widget icon = kit::Icon(iconContainer, "League_XP", IconSize);
        icon->SetPosition(flights.from);
        icon->SetLocalScale(0);
        // Each icon pops out of the ribbon to its scattered place, hovers there, then curves into the target.
        const float begin = flights.start + iconStagger * i;
        const Vec3 from = flights.scatter[i];
        sequence.Insert(begin, tween::Scale(icon, 1, iconPopDuration).Eased(Ease::OutBack));
        sequence.Insert(begin, tween::Move(icon, from, iconScatterDuration).Eased(Ease::OutCubic));
        // The flight waits for pop and scatter to finish, so two tweens do not pull at the icon's
        // position or scale at once.
        const float flight = begin + popSpan + flights.hover[i];
        const Vec2 d{targetAt.x - from.x, targetAt.y - from.y};
        const float length = std::hypot(d.x, d.y);
        Vec3 bend = (from + targetAt) * 0.5f;
        // The path bends through a point `curveHeight` to the side of the midpoint, even icons to
        // one side and odd ones to the other. From (0, 0) to (0, 400) the midpoint (0, 200) moves
        // to (-80, 200) for icon 0 and (80, 200) for icon 1. A span close to zero has no direction
        // to divide by, so it keeps the plain midpoint.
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
                // Icons can land closer together than the 0.2 seconds of a punch. Ending the old
                // punch and restoring scale 1 keeps the target from growing with each hit.
                tween::Kill(target);
                target->SetLocalScale(1);
                tween::PunchScale(target, Vec3(0.25f), 0.2f, 5, 0.5f);
            }
            if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
            if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::TokenCollect);
        });
    }
}

void LPCollectionAnimationComponent::InsertBarFill(const Sequence& sequence, float at, int startLP, int endLP,
                                                   int maxLP) {
    const Ref<ui::Slider> fill = lpProgressBarImage;
    const Ref<ui::Text> text = lpProgressText;
    const float from = static_cast<float>(startLP) / maxLP;
    const float to = static_cast<float>(endLP) / maxLP;
    sequence.Insert(
        at, tween::Float(node, from, to, barFillDuration,
                         [fill, text, maxLP](float value) {
                             if (fill) fill->SetValueSilently(value);
                             if (text) {
                                 text->SetText(fmt::format("{0} / {1}", static_cast<int>(maxLP * value), maxLP));
                             }
                         })
                .Eased(Ease::OutQuad)
                .OnComplete([fill, text, to, endLP, maxLP] {
                    // The running text truncates its number, so float rounding could leave it one
                    // short; the end writes the exact values.
                    if (fill) fill->SetValueSilently(to);
                    if (text) text->SetText(fmt::format("{0} / {1}", endLP, maxLP));
                }));
}

void LPCollectionAnimationComponent::InsertTotalCount(const Sequence& sequence, float at, int startLP, int endLP) {
    const Ref<ui::Text> text = totalProgressText;
    // Counts the number itself rather than a fraction, as there is no goal to measure against.
    sequence.Insert(at, tween::Float(node, static_cast<float>(startLP), static_cast<float>(endLP), barFillDuration,
                                     [text](float value) {
                                         if (text) text->SetText(std::to_string(static_cast<int>(value)));
                                     })
                            .Eased(Ease::OutQuad)
                            .OnComplete([text, endLP] {
                                if (text) text->SetText(std::to_string(endLP));
                            }));
}

}  // namespace vintral
