/*
 * Owns the boosters' objects over the board: the scissors pictures, the spotlights that darken the
 * table, and the rainbow yarn. The scissors and tutorial fades shade the table's sides along with
 * their spotlights. RainbowYarnBoosterAction narrows the slots down to the bobbins that can take
 * yarn, then hands them to RainbowYarnBooster; its result tells the caller whether an action
 * began.
 */
#include "game/boosters/BoosterObjectsManager.h"

#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/render/paint/WorldGraphic.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/scissors/ScissorObject.h"
#include "game/boosters/scissors/SlotRowSpotlight.h"
#include "game/foundation/rendering/TableSides.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

/// High over the fabrics, in the order in which cuts take them.
constexpr Vec3 ScissorsPlaces[] = {{0, 3, -1.6f}, {-2, 3, -0.4f}, {2, 3, -0.4f}};

// Passes only a bobbin that is available, whole, not yet full and free of active knot ropes. A
// merge bobbin has a second test for being full.
bool CanTakeRainbowYarn(const Ref<Slot>& slot) {
    const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
    // The rope would hold a bobbin that is still jumping where it finds it, in the air.
    if (!bobbin || !bobbin->GetIsAvailable() || bobbin->GetIsHalfBobbin()) return false;
    const BobbinModel& model = *bobbin->GetBobbinModel();
    if (model.GetAreAllRopesFull() || (bobbin->GetIsMergeBobbin() && model.GetAreMergeBobbinAllRopesFull()))
        return false;
    return model.GetActiveKnotRopeCount() == 0;
}

}  // namespace

Ref<BoosterObjectsManager> BoosterObjectsManager::Build(Node& parent) {
    return Assemble<BoosterObjectsManager>(parent, "BoosterObjectsManager", [](auto& self, Node& root) {
        for (const Vec3& place : ScissorsPlaces) self.scissorObjects.push_back(ScissorObject::Build(root, place));
        self.scissorsFade = SlotRowSpotlight::Build(root);
        self.rainbowYarnBooster = RainbowYarnBooster::Build(root);
        self.rainbowYarnTutorialSprites.push_back(SlotRowSpotlight::Build(root));
    });
}

void BoosterObjectsManager::MoveScissors() {
    // The index goes up with each picture started. With 3 pictures, a call that finds it at 3 does
    // nothing.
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
    // Otherwise a fade-out still running could hide the spotlight just after it was opened again.
    _scissorsFadeTween.Kill();
    if (isFade) {
        scissorsFade->node.SetActive(true);
        _scissorsFadeTween = tween::Fade(scissorsFade, 1, 0.25f).Eased(Ease::InOutSine);
        ShadeTableSides(SlotRowSpotlight::Darkness, 0.25f);
    } else {
        ShadeTableSides(0, 0.1f);
        _scissorsFadeTween = tween::Fade(scissorsFade, 0, 0.1f).Eased(Ease::InOutSine).OnComplete([this] {
            scissorsFade->node.SetActive(false);
        });
    }
}

void BoosterObjectsManager::OpenOrCloseRainbowYarnTutorialSprites(bool isFade) {
    constexpr float Alpha = 0.8f;
    // The scissors fade pairs a spotlight at alpha 1 with full Darkness, so at 0.8 the sides take
    // 0.8 of it and match.
    ShadeTableSides(isFade ? Alpha * SlotRowSpotlight::Darkness : 0, 0.25f);
    for (const Ref<WorldGraphic>& sprite : rainbowYarnTutorialSprites) {
        // No tween is stored for these sprites, so the running fade is found by its target.
        tween::Kill(sprite);
        if (isFade) sprite->node.SetActive(true);
        const Tween fade = tween::Fade(sprite, isFade ? Alpha : 0, 0.25f).Eased(Ease::InOutSine);
        if (!isFade) fade.OnComplete([sprite] { sprite->node.SetActive(false); });
    }
}

bool BoosterObjectsManager::RainbowYarnBoosterAction() {
    const RainbowYarnBoosterInGameUi& meter = *BoosterManager::Instance()->rainbowYarnBoosterInGameUi;
    if (!meter.GetIsActive()) return false;
    const RainbowInGameSettings& settings = meter.GetRainbowInGameSettings();

    SlotManager::Slots slots = SlotManager::Instance()->GetSlots();
    if (settings.useSmartLogic) {
        // The minus sign puts the slots with the highest open-rope value first.
        SortBy(slots, [](const Ref<Slot>& slot) { return -slot->GetCurrentOpenRopeValue(); });
    } else {
        Random::Shuffle(slots);
    }
    // False sorts before true, so revive slots go last and are chosen only when the others do not
    // fill the limit. The order made above survives within each group only if this sort is stable.
    SortBy(slots, [](const Ref<Slot>& slot) { return slot->GetIsReviveSlot(); });
    // Unfit slots must go before the cut below, or they would use up places that fit ones could
    // take.
    std::erase_if(slots, std::not_fn(CanTakeRainbowYarn));
    // The smallest limit wins: 4 fit slots, a maximum of 3 and 2 free ropes leave 2. A maximum set
    // to 0 or less counts as 1 here. As the present count is among the limits, the resize never
    // adds empty entries.
    slots.resize(
        std::min({Count(slots), std::max(settings.maxSelectableBobbin, 1), rainbowYarnBooster->FreeRopeCount()}));

    if (slots.empty()) {
        HapticManager::Instance()->PlayWarning();
        return false;
    }
    // The total comes from the settings, not from how many slots were found: a maximum of 3 with
    // 10 units each gives 30, even for a single bobbin.
    rainbowYarnBooster->Action(std::move(slots),
                               SaturatingMultiply(settings.maxSelectableBobbin, settings.fillUnitPerBobbin));
    return true;
}

}  // namespace vintral
