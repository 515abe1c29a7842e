/*
 * Builds the node trees of a daily bobbin: the spool model with its windings, the movement
 * component, the capacity text and the completion particles. DailyBobbinParent::Build is the way
 * in; it calls DailyBobbinModel::Build, which in turn calls DailyBobbinRopeControl::Build. The
 * builders store the nodes and components they create in the fields that the game code reads
 * later.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinCompletedParticle.h"
#include "game/board/bobbins/BobbinRope.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/bobbins/SpoolMeshes.h"
#include "game/board/grid/BoardTags.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/bobbins/DailyBobbinRopeControl.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float WindingPitch = spool::BarrelLength / DailyBobbinRopeControl::RopesPerSet;
// Distance from the barrel's middle to the centre of an outermost winding. Five windings on a
// barrel of length L have a pitch of L / 5, which puts the end centres at 0.4 L.
constexpr float GuideReach = (spool::BarrelLength - WindingPitch) / 2;
constexpr float CapacityTextHeight = 0.55f;
constexpr Color CountInk = Color::Hex(0x4a3270);

Ref<WorldText> AddCapacityText(Node& bobbin) {
    Node& holder = bobbin.AddChild("capacity", {0, CapacityTextHeight, 0});
    WorldText& text = holder.Add<WorldText>("0", 0.36f, TextStyle::Outlined(CountInk, 0.06f));
    text.faceCamera = true;
    return text;
}

}  // namespace

Ref<DailyBobbinParent> DailyBobbinParent::Build(Node& parent) {
    return Assemble<DailyBobbinParent>(parent, "Bobbin", [](DailyBobbinParent& bobbin, Node& root) {
        root.SetLocalPosition(spool::OnCell);
        // The model has to exist first, because the movement set up below takes its node and hangs
        // the shadow under it.
        bobbin.bobbinModel = DailyBobbinModel::Build(root);
        bobbin.bobbinMovement =
            AssembleOn<DailyBobbinMovement>(root, [&bobbin](DailyBobbinMovement& movement, Node& node) {
                movement.centerPoint = node.AddChild("centerPoint", spool::Center);
                movement.model = bobbin.bobbinModel->node;
                movement.rotateSpeed = 0.45f;
                // A child of the model's node, so the shadow follows the model when that node is
                // moved.
                Node& shadow = bobbin.bobbinModel->node.AddChild("shadow");
                ContactShadow& contact = shadow.Add<ContactShadow>(Vec2(0.82f), spool::OnCell.y);
                contact.center = Vec3(0.03f, 0, -0.05f) + spool::Center / 2.0f;
                contact.cornerRadius = 0.41f;
                contact.softness = 0.12f;
                movement.shadowObject = shadow;
            });
        bobbin.capacityText = AddCapacityText(root);
        bobbin.completedParticleSystem = BobbinCompletedParticle::Build(root);
    });
}

Ref<DailyBobbinModel> DailyBobbinModel::Build(Node& parent) {
    return Assemble<DailyBobbinModel>(parent, "model", [](DailyBobbinModel& model, Node& root) {
        model.skinnedMeshRenderer = root.Add<MeshRenderer>(spool::Whole(), Material());
        // The spool starts closed, with its top placed at the matching closed height.
        // DailyGridManager::UpdateFrontBobbins opens it once it stands at the front of its column.
        model.skinnedMeshRenderer->SetBlendShapeWeight(0, spool::Closed);
        model.topCircleMeshRenderer = AddMesh(root, "top", spool::WholeTop(), {}, spool::ClosedTop);
        model.outlineMaterial = Material::Outline(colors::White, 0.05f);
        model.bobbinRopeControl = DailyBobbinRopeControl::Build(root);
        // DailyTouchManager::Pick casts its ray against the Tap layer and then tests for this tag,
        // so a tap needs both.
        root.tag = tags::Bobbin;
        root.layer = layers::Tap;
        model.boxCollider =
            root.Add<BoxCollider>(BoxCollider::Role::Pickable, Vec3(0.9f, 0.6f, 0.8f), Vec3(0, 0.3f, 0));
        // Off from the start, so a new bobbin can't be picked before the game switches its
        // collider on.
        model.boxCollider->SetEnabled(false);
    });
}

Ref<DailyBobbinRopeControl> DailyBobbinRopeControl::Build(Node& spool) {
    return Assemble<DailyBobbinRopeControl>(spool, "windings", [](DailyBobbinRopeControl& control, Node& root) {
        // Upside down, so that the guide sweeps to the right while the spool lies in a slot.
        root.SetLocalPosition({0, spool::OpenHeight / 2, 0}).SetLocalEuler({0, 0, 180});
        // The half turn above flips y, so the node at -GuideReach ends up on the spool's +y side.
        control.leftPosition = root.AddChild("left", {0, -GuideReach, 0});
        control.rightPosition = root.AddChild("right", {0, GuideReach, 0});
        control.movementObject = root.AddChild("guide", control.leftPosition->LocalPosition());
        // UpdateVisual fills ropes from index 0 upwards, so the build order is the winding order.
        // The ropes are made once here and stay hidden until they have some growth to show.
        for (int index = 0; index < MaxRopeCount; ++index) {
            control.ropeModels.push_back(BobbinRope::Build(root, index));
            control.ropeModels.back()->node.SetActive(false);
        }
    });
}

}  // namespace vintral::DailyPuzzleSystem
