/*
 * Animates one reusable pair of scissors. Move lets it appear, snip and shrink away, then reports
 * to BoosterObjectsManager; ForLagOpen runs the same sequence faster and merely hides it. Both
 * rely on Hide having left the blades closed and the scale at 0, so that the next run grows from
 * nothing.
 */
#include "game/boosters/scissors/ScissorObject.h"

#include "engine/render/paint/WorldSprite.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr Vec3 RestEuler{60, 0, 0};
constexpr Vec3 CuttingEuler{60, 15, 0};
constexpr float BladeSize = 3.4f;
constexpr float SnipDegrees = 20;
constexpr int SnipCount = 2;

Node& AddBlade(Node& parent, std::string name, std::string_view picture, int sortingOrder) {
    WorldSprite& blade = parent.AddChild(std::move(name)).Add<WorldSprite>(Sprite::Named(picture), Vec2(BladeSize));
    blade.onTop = true;
    // The blades use 60 and 61, so the right one lies over the left and both lie above
    // SlotRowSpotlight, which uses 50.
    blade.sortingOrder = sortingOrder;
    return blade.node;
}

}  // namespace

Ref<ScissorObject> ScissorObject::Build(Node& parent, Vec3 position) {
    return Assemble<ScissorObject>(parent, "ScissorObject", [&](ScissorObject& self, Node& root) {
        root.SetLocalPosition(position).SetLocalEuler(RestEuler);
        self.parentObject = root.AddChild("parentObject");
        self.left = AddBlade(*self.parentObject, "left", "scissors_left", 60);
        self.right = AddBlade(*self.parentObject, "right", "scissors_right", 61);
        self.Hide();
    });
}

void ScissorObject::Move() {
    const auto buzz = [] { HapticManager::Instance()->PlayRigid(); };
    // Appearing takes 0.5 s and two snips of two 0.1 s steps take 0.4 s, so closing begins after
    // 0.9 s.
    _moveTween = AppearAndSnip(0.5f, 0.1f, buzz).OnComplete([this] { Close(); });
}

void ScissorObject::ForLagOpen() {
    // Ends in Hide rather than Close, so the manager's index of available scissors is not
    // decreased for a run that cut nothing.
    _moveTween = AppearAndSnip(0.05f, 0.05f, [] {}).OnComplete([this] { Hide(); });
}

Sequence ScissorObject::AppearAndSnip(float appearSeconds, float stepSeconds, const Action& onSnip) {
    // A movement still under way would drive the same nodes as the new one.
    _moveTween.Kill();
    node.SetActive(true);
    const Sequence sequence = tween::Sequence(this)
                                  .Append(tween::Rotate(node, CuttingEuler, appearSeconds).Eased(Ease::InOutBack, 1))
                                  .Join(tween::Scale(parentObject, 1, appearSeconds).Eased(Ease::OutBack));
    for (int snip = 0; snip < SnipCount; ++snip) {
        AppendBladeStep(sequence, SnipDegrees, 1.2f, stepSeconds);
        AppendBladeStep(sequence, 0, 1, stepSeconds);
        // The callback follows the closing step, so the buzz comes as the blades meet.
        sequence.AppendCallback(onSnip);
    }
    return sequence;
}

void ScissorObject::AppendBladeStep(Sequence sequence, float degrees, float scale, float seconds) {
    // The scale and both turns run together. The angles are targets, not amounts to add: 20 turns
    // the blades to -20 and 20, and 0 closes them.
    sequence.Append(tween::Scale(parentObject, scale, seconds).Eased(Ease::InOutSine))
        .Join(tween::LocalRotate(left, {0, 0, -degrees}, seconds).Eased(Ease::InOutSine))
        .Join(tween::LocalRotate(right, {0, 0, degrees}, seconds).Eased(Ease::InOutSine));
}

void ScissorObject::Close() {
    tween::Rotate(node, RestEuler, 0.3f).Eased(Ease::InOutBack, 1);
    _moveTween = tween::Scale(parentObject, 0, 0.5f).Eased(Ease::InBack).OnComplete([this] { CloseScissors(); });
}

void ScissorObject::CloseScissors() {
    Hide();
    BoosterObjectsManager::Instance()->DecreaseScissorsAvailableIndex();
}

void ScissorObject::Hide() {
    node.SetActive(false);
    left->SetLocalEuler({});
    right->SetLocalEuler({});
    parentObject->SetLocalScale(0);
}

}  // namespace vintral
