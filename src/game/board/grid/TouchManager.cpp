/*
 * Routes a press to what lies under it. OnUpdate checks the switches, then HandleTouchInput casts
 * a ray and picks a handler by the tag of the node hit. Slots and mechanics are handled by free
 * functions, while a bobbin tap needs the manager's own switch and ends either in a refusal or in
 * GridManager::OnGridTapped.
 */
#include "game/board/grid/TouchManager.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ads/AdvertCard.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/TapFeedback.h"
#include "game/board/grid/TutorialManager.h"
#include "game/board/slots/Slot.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/slinky/SlinkyCircle.h"
#include "game/mechanics/slinky/SlinkyParent.h"

namespace vintral {
namespace {

constexpr float RayLength = 50;
/// The last to be ready is a compass at the board's edge, when its finders close.
constexpr float ObstacleSetUpSeconds = 1.4f;

// A slot that is empty, or whose bobbin is unavailable or a half, answers with the haptic alone.
// The tutorial finger goes away just on a tap that sets the scissors off.
void TapSlot(const Node& hit) {
    const Ref<Slot> slot = hit.Parent()->Get<Slot>();
    if (!slot) return;
    const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
    if (!bobbin || !bobbin->GetIsAvailable() || bobbin->GetIsHalfBobbin()) {
        PlayRefusalHaptic();
        return;
    }
    HapticManager::Instance()->PlaySuccess();
    slot->ScissorsActivate();
    TutorialManager::Instance()->TutorialControl();
}

void TapMechanic(const Node& hit) {
    if (const Ref<BrokenBoxParent> box = hit.Get<BrokenBoxParent>()) {
        box->OpenJumpEffect();
        PlayRefusalHaptic();
        PlayRefusalSound();
    }

    if (const Ref<SlinkyCircle> coil = hit.Get<SlinkyCircle>()) coil->slinkyParent->TapEffect();
}

// The sound plays on both paths, because NudgeBobbin plays it itself.
void Refuse(BobbinParent& bobbin, bool canJump) {
    PlayRefusalHaptic();
    if (canJump) {
        NudgeBobbin(bobbin);
    } else {
        PlayRefusalSound();
    }
}

}  // namespace

void TouchManager::WaitForObstacles() {
    _isWaitingForObstacles = true;
    CallAfter(ObstacleSetUpSeconds, [this] { _isWaitingForObstacles = false; });
}

void TouchManager::OnUpdate() {
    // The switches are tested here and not in HandleTouchInput, so a direct call to that method
    // bypasses them.
    if (Input::WasPressed() && TakesPresses() && !AdvertCard::IsShowing()) HandleTouchInput();
}

Ref<Node> TouchManager::Pick(Vec2 screenPosition) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    // The mask limits the ray to the Tap layer, so colliders on other layers neither receive a
    // press nor block it.
    const auto hit = Physics::Raycast(ray, RayLength, Physics::LayerBit(layers::Tap));
    return hit ? Ref<Node>(hit->collider->node) : nullptr;
}

void TouchManager::HandleTouchInput() {
    const Ref<Node> hit = Pick(Input::Position());
    if (!hit) return;
    if (hit->tag == tags::Bobbin) {
        TapBobbin(*hit);
    } else if (hit->tag == tags::Slot) {
        TapSlot(*hit);
    } else if (hit->tag == tags::LevelMechanic) {
        TapMechanic(*hit);
    }
}

bool TouchManager::IsHeldFast(const GridCell& cell) {
    // The cell must hold a bobbin; TapBobbin checks that before it calls.
    const BobbinParent& bobbin = *cell.bobbinParent;
    return bobbin.GetIsIceBobbin() || bobbin.GetIsLocked() || cell.GetIsLocked() || cell.GetIsMainChain();
}

void TouchManager::TapBobbin(const Node& hit) const {
    // The collider's node sits two levels below the cell's.
    const Node* cellNode = hit.Parent()->Parent();
    const Ref<GridCell> cell = cellNode ? cellNode->Get<GridCell>() : nullptr;
    // The boxes and magnets beside a rising cell have not found it yet, and would miss its being freed.
    if (!cell || !cell->bobbinParent || cell->IsLowered()) return;

    BobbinParent& bobbin = *cell->bobbinParent;
    if (!_gridBobbinsTouchIsAvailable || IsHeldFast(*cell)) {
        // A bobbin jumps here just when nothing blocks its cell: a count of 0 nudges it, while 1
        // or more gives the sound and haptic without movement.
        Refuse(bobbin, cell->GetBlockerCount() < 1);
        bobbin.TapScaleEffectForCreative();
    } else if (cell->GetIsBrokenBox()) {
        Refuse(bobbin, true);
    } else if (cell->IsZipperBagClosed()) {
        Refuse(bobbin, true);
        bobbin.TapScaleEffectForCreative();
    } else {
        GridManager& board = *GridManager::Instance();
        board.OnGridTapped(cell, true, false, false);
        // The reference was taken before the tap, so a difference means that the tap took the
        // bobbin off its cell, and the booster is then switched off.
        if (cell->bobbinParent.Get() != &bobbin) BoosterManager::Instance()->DeactivateBooster(true);
    }
}

}  // namespace vintral
