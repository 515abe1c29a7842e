#include "game/boosters/BoosterObjectsManager.h"

#include "engine/render/paint/WorldGraphic.h"
#include "game/boosters/scissors/ScissorObject.h"
#include "game/boosters/scissors/SlotRowSpotlight.h"

namespace vintral {
namespace {

/// High over the fabrics, in the order in which cuts take them.
constexpr Vec3 ScissorsPlaces[] = {{0, 3, -1.6f}, {-2, 3, -0.4f}, {2, 3, -0.4f}};

}  // namespace

Ref<BoosterObjectsManager> BoosterObjectsManager::Build(Node& parent) {
    return Assemble<BoosterObjectsManager>(parent, "BoosterObjectsManager",
                                           [](BoosterObjectsManager& self, Node& root) {
                                               for (const Vec3& place : ScissorsPlaces)
                                                   self.scissorObjects.push_back(ScissorObject::Build(root, place));
                                               self.scissorsFade = SlotRowSpotlight::Build(root);
                                           });
}

void BoosterObjectsManager::MoveScissors() {
    if (!HasIndex(scissorObjects, _availableScissorsIndex)) return;
    // Pictures finish in the order they began, so the one at the index may still be at work.
    const auto isIdle = [](const Ref<ScissorObject>& picture) { return !picture->node.ActiveSelf(); };
    const auto idle = std::ranges::find_if(scissorObjects, isIdle);
    if (idle == scissorObjects.end()) return;
    _currentScissorObject = *idle;
    _currentScissorObject->Move();
    ++_availableScissorsIndex;
}

void BoosterObjectsManager::OpenOrCloseScissorsFade(bool isFade) {
    _scissorsFadeTween.Kill();
    if (isFade) {
        scissorsFade->node.SetActive(true);
        _scissorsFadeTween = tween::Fade(scissorsFade, 1, 0.25f).Eased(Ease::InOutSine);
    } else {
        _scissorsFadeTween = tween::Fade(scissorsFade, 0, 0.1f).Eased(Ease::InOutSine).OnComplete([this] {
            scissorsFade->node.SetActive(false);
        });
    }
}

void BoosterObjectsManager::OpenOrCloseRainbowYarnTutorialSprites(bool isFade) {
    for (const Ref<WorldGraphic>& sprite : rainbowYarnTutorialSprites) {
        tween::Kill(sprite);
        if (isFade) sprite->node.SetActive(true);
        const Tween fade = tween::Fade(sprite, isFade ? 0.8f : 0, 0.25f).Eased(Ease::InOutSine);
        if (!isFade) fade.OnComplete([sprite] { sprite->node.SetActive(false); });
    }
}

// TODO(boosters): RainbowYarnBoosterAction, with the meter's settings.

}  // namespace vintral
