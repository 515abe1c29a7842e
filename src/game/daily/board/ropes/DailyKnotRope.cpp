/*
 * Runs one rope from the pool to the board and back. Move sets it at its first knot and starts two
 * things side by side: a tween that flies the far end to the bobbin's guide, and the CarryKnots
 * routine that hops the near end from knot to knot. Knots and handlers are two lists matched by
 * index. At the end the routine releases the knots it did not deliver, reels the rope in, and has
 * ResetRope pool it before DailyKnotManager hears that it ended.
 */
#include "game/daily/board/ropes/DailyKnotRope.h"

#include "engine/render/Rope.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/bobbins/DailyBobbinRopeControl.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/ropes/DailyKnotRopeManager.h"
#include "game/foundation/rendering/GpuManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float StretchSeconds = 0.2f;
constexpr float ReelSeconds = 0.2f;
constexpr float BelowKnot = 0.088f;
constexpr float YarnRadius = 0.05f;
constexpr float ScrollLength = 2000;
constexpr float ScrollSeconds = 50;
const Vec3 RestingScale{0.02f, 1.15f, 1.15f};
const Vec3 Parked{-50, 0, 0};

Material EdgeFor(Color yarn) {
    const bool isDark = 0.3f * yarn.r + 0.59f * yarn.g + 0.11f * yarn.b < 0.4f;
    return Material::Outline(isDark ? yarn.Lighter(0.45f) : yarn.Darker(0.5f), 0.014f);
}

}  // namespace

Ref<DailyKnotRope> DailyKnotRope::Build(Node& parent) {
    return Assemble<DailyKnotRope>(parent, "DailyKnotRope", [](DailyKnotRope& self, Node& root) {
        self.knotRopeFirstAttachment = root.AddChild("knotEnd", {self.resetPosition.x, 0, 0});
        self.knotRopeSecondAttachment = root.AddChild("bobbinEnd", {self.resetPosition.y, 0, 0});
        self.rope = root.Add<Rope>(self.knotRopeFirstAttachment, self.knotRopeSecondAttachment, Material());
        self.rope->radius = YarnRadius;
        self.rope->endAxis = {0, 0, 1};
        self.rope->sag = {0.05f, 0.06f, 0};
        root.SetLocalScale(RestingScale);
        root.SetActive(false);
    });
}

void DailyKnotRope::SetMaterial(const Material& material) {
    rope->materials = {material, EdgeFor(material.color)};
}

// The list needs at least one knot and a valid first entry, since the rope starts there. The
// handlers need one entry per knot, though an entry may be null.
void DailyKnotRope::Move(Ref<DailyBobbinParent> bobbinParent, KnotList targetKnots,
                         std::vector<Ref<DailyKnotHandler>> handlers, const Material& ropeMaterial) {
    const Ref<DailyKnotRopeManager> manager = DailyKnotRopeManager::Instance();
    if (manager) manager->AddSolver(rope);
    SetMaterial(ropeMaterial);

    node.SetParent(nullptr);
    node.SetPosition(targetKnots.front()->node.Position());
    node.LookAt(bobbinParent->node.Position());
    // Only the heading is kept, so the rope lies level. The quarter turn is needed because the two
    // ends lie along local x.
    node.SetLocalEuler({0, node.LocalEuler().y - 90, 0});

    _targetKnots = std::move(targetKnots);
    _handlers = std::move(handlers);
    _bobbinParent = bobbinParent;
    _isAttached = false;
    node.SetActive(true);
    rope->ResetShape();
    tween::Scale(node, Vec3(1.15f), StretchSeconds).Eased(Ease::InOutSine);

    StartRoutine(CarryKnots());
    _textureTween = tween::MaterialOffset(rope, rope->GetMaterial().offset - Vec2(0, ScrollLength), ScrollSeconds);

    const Ref<Node> guide = bobbinParent->BobbinModel()->BobbinRopeControl()->GetMovementObject();
    // The guide's position is read once, so the flight does not follow a moving guide; hanging the
    // end under the guide at zero on arrival closes the gap.
    tween::Move(knotRopeSecondAttachment, guide->Position(), StretchSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(this)
        .OnComplete([this, guide] {
            _isAttached = true;
            if (!guide) return;
            knotRopeSecondAttachment->SetParent(guide, false);
            knotRopeSecondAttachment->SetLocalPosition(Vec3(0));
            if (_bobbinParent) _bobbinParent->BobbinMovement()->StartRotate();
        });
}

Routine DailyKnotRope::CarryKnots() {
    const Ref<DailyKnotRopeManager> manager = DailyKnotRopeManager::Instance();
    const float step = manager ? manager->RopeSpeed() : DailyBobbinParent::DefaultRopeSpeedFallback;
    const Ref<DailyBobbinParent> bobbin = _bobbinParent;
    int collected = 0;
    for (int i = 0; i < Count(_targetKnots) && bobbin && !bobbin->IsComplete(); ++i) {
        const Ref<Knot> knot = _targetKnots[i];
        if (knot) {
            _targetPos = knot->node.Position() - Vec3(0, BelowKnot, 0);
            knotRopeFirstAttachment->SetPosition(_targetPos);
        }
        // A step of zero or less still yields between knots. At 0.12 s, a share of five knots
        // takes about 0.6 s.
        co_await (step > 0 ? Seconds(step) : NextStep());
        // The bobbin may have completed or gone during the wait, so it is checked again before the
        // knot is handed over.
        if (!bobbin || bobbin->IsComplete()) break;
        if (knot) {
            if (GpuManager::Instance()) knot->RemoveGpu();
            knot->node.SetActive(false);
            bobbin->OnKnotFilled(knot);
            bobbin->BobbinModel()->BobbinRopeControl()->OnKnotCollected();
            if (_handlers[i]) _handlers[i]->RemoveKnot(knot);
        }
        // Empty entries count too, so this stays the index of the first knot not dealt with. If
        // the bobbin completes during the wait for index 2 of four, the loop below frees 2 and 3.
        ++collected;
    }

    for (int i = collected; i < Count(_targetKnots); ++i) {
        const Ref<Knot> knot = _targetKnots[i];
        if (!knot) continue;
        if (bobbin) bobbin->ReleaseKnot(knot);
        knot->SetIsAvailable(true);
    }
    // Comes after the release, so that the freed knots can be shared out again.
    if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) knots->CheckAllSlotBobbins();

    // Reel in: both ends gather at the bobbin and the rope shrinks into it.
    knotRopeSecondAttachment->SetParent(nullptr);
    knotRopeSecondAttachment->LookAt(knotRopeFirstAttachment->Position());
    const Vec3 turned = knotRopeSecondAttachment->Euler();
    knotRopeSecondAttachment->SetEuler({turned.x, turned.y, 90});
    // Lowered as the reel-in starts, so that the sound can fade while the rope shrinks.
    if (manager) manager->DecreaseActiveKnotRopeAudioCount();
    tween::Move(knotRopeFirstAttachment, knotRopeSecondAttachment->Position(), ReelSeconds).Eased(Ease::InOutSine);
    // At 0.25 s this outlasts the 0.2 s reel tween, so the ends have met before ResetRope moves
    // them.
    co_await Seconds(RetractSeconds);

    _textureTween.Kill();
    ResetRope();
    if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) knots->OnRopeFinished(bobbin);
}

void DailyKnotRope::ResetRope() {
    const Ref<DailyKnotRopeManager> manager = DailyKnotRopeManager::Instance();
    if (manager) manager->RemoveSolver(rope);
    if (manager) node.SetParent(manager->node, false);
    knotRopeSecondAttachment->SetParent(node, false);
    knotRopeFirstAttachment->SetParent(node, false);
    knotRopeSecondAttachment->SetPosition(Parked);
    for (Node* end : {knotRopeFirstAttachment.Get(), knotRopeSecondAttachment.Get()}) {
        end->SetLocalScale(1).SetLocalEuler(Vec3(0));
    }
    knotRopeFirstAttachment->SetLocalPosition({resetPosition.x, 0, 0});
    knotRopeSecondAttachment->SetLocalPosition({resetPosition.y, 0, 0});
    node.SetLocalScale(RestingScale);
    node.SetActive(false);
    rope->ResetShape();
    // Pooling comes last: a rope in the pool can be handed out again, and must already be hidden
    // and back in its resting shape.
    if (manager) manager->AddKnotRope(this);
}

}  // namespace vintral::DailyPuzzleSystem
