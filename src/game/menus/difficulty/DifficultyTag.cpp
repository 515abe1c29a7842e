/*
 * Builds two transparent, half-size ribbons, one with the difficulty's name and one with the word
 * "Level", and plays their entrance and exit. Open sends in the first, and its arrival triggers
 * OpenSecond, so the steps are chained by tween callbacks. Close sends both back to the x
 * positions that Open stored, so Open has to run first.
 */
#include "game/menus/difficulty/DifficultyTag.h"

#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/difficulty/Difficulty.h"

namespace vintral {
namespace {

constexpr float FlySeconds = 0.5f;

Tween FlyIn(Ref<ui::CanvasGroup> half, Vec2 target) {
    tween::Fade(half, 1, FlySeconds).Eased(Ease::InOutSine);
    tween::Anchored(half, target, FlySeconds).Eased(Ease::InOutBack, 1);
    // All three tweens last FlySeconds, so the one returned can stand for the whole flight when a
    // caller waits for its end.
    return tween::Scale(half, 1, FlySeconds).Eased(Ease::InOutBack);
}

Tween Pulse(NodeArg half, float scale) {
    return tween::Scale(half, scale, 0.1f).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo);
}

}  // namespace

Ref<DifficultyTag> DifficultyTag::Build(Node& parent, int difficulty) {
    const kit::Widget tag = kit::Box(parent, {800, 400}, "difficultyTag").Hidden();
    return AssembleOn<DifficultyTag>(tag, [&](DifficultyTag& self, Node&) {
        const DifficultyLook& look = DifficultyLook::Of(difficulty);
        const auto half = [&](const char* words, Vec2 size, Vec2 from, float tilt) {
            const kit::Widget ribbon = kit::Felt(tag, size, look.color).At(ui::Center, from).Turned(tilt).Scaled(0.5f);
            kit::Title(ribbon, words, size.y * 0.6f);
            const Ref<ui::CanvasGroup> group = ribbon;
            group->alpha = 0;
            return group;
        };
        self.first = half(look.name, {800, 230}, {-700, self.firstTargetRect.y}, 3);
        self.second = half("Level", {480, 170}, {700, self.secondTargetRect.y}, -3);
    });
}

void DifficultyTag::Open() {
    // On the first opening these are -700 and 700, where Build put the ribbons. Read after the
    // flight, they would give Close the resting places instead.
    initialFirstTargetRectX = ui::RectOf(first).Anchored().x;
    initialSecondTargetRectX = ui::RectOf(second).Anchored().x;
    FlyIn(first, firstTargetRect).OnComplete([this] { OpenSecond(); });
}

void DifficultyTag::OpenSecond() {
    Pulse(first, 1.05f);
    HapticManager::Instance()->PlayRigid();
    FlyIn(second, secondTargetRect).OnComplete([this] {
        HapticManager::Instance()->PlayHeavy();
        Pulse(second, 1.05f);
    });
}

void DifficultyTag::Close() {
    Pulse(second, 1.2f);
    Pulse(first, 1.2f).OnComplete([this] {
        tween::AnchoredX(first, initialFirstTargetRectX, FlySeconds).Eased(Ease::InOutBack, 1);
        tween::AnchoredX(second, initialSecondTargetRectX, FlySeconds).Eased(Ease::InOutBack, 1);
    });
    // The fade starts along with the pulse and is over after 0.5 seconds. The slide begins when
    // the pulse ends, at about 0.2, so its last 0.2 seconds are invisible.
    for (const auto& half : {first, second}) tween::Fade(half, 0, FlySeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
