/*
 * Shows how many bobbins a pipe still holds and animates it when it lets one out. It keeps just
 * the number, which SetCount takes from the queue and DecreaseCount lowers by one.
 */
#include "game/mechanics/pipe/PipeParent.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldSprite.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/Pulse.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {
namespace {

constexpr float GulpSeconds = 0.1f;

}  // namespace

void PipeParent::OnStart() {
    const bool isDark =
        LevelManager::Instance()->currentDifficultyId != 0 && RemoteManager::Instance()->darkModeEnabled;
    // Replaces the brown tint from Build with a fainter black.
    if (isDark) shadow->color = colors::Black.WithAlpha(0.25f);
}

void PipeParent::SetCount(const std::vector<Ref<BobbinParent>>& bobbinParents) {
    currentCount = Count(bobbinParents);
    countText->SetNumber(currentCount);
}

void PipeParent::DecreaseCount() {
    if (--currentCount < 1) countText->node.SetActive(false);
    countText->SetNumber(currentCount);
}

Tween PipeParent::TweenMouth(int from, int to) {
    const auto show = [this](int weight) { skinnedMeshRenderer->SetBlendShapeWeight(0, static_cast<float>(weight)); };
    return tween::Int(this, from, to, GulpSeconds, show).Eased(Ease::InOutSine);
}

void PipeParent::JumpEffect() {
    // A closing tween left from the last gulp would drive the same blend weight as the new opening
    // one.
    for (const Tween& running : {jumpTween, blendOpenTween, blendCloseTween}) running.Kill();
    jumpTween = Pulse(node, {1, 1.35f, 1}, GulpSeconds, Vec3(1), GulpSeconds);
    // Opening and closing take 0.1 s each, in step with the two halves of the pulse.
    blendOpenTween = TweenMouth(0, 100).OnComplete([this] { blendCloseTween = TweenMouth(100, 0); });
}

}  // namespace vintral
