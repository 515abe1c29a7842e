/*
 * Builds the node tree of a bobbin: a root with its model and movement, and under the model the
 * tops, question mark, shadows and winding control. BobbinParent::Build makes the model before the
 * movement, which hangs its shadows on the model's node. Windings are not part of this first
 * build; BobbinRopeControl asks for each one when it needs it. The guide's ends and the windings
 * are measured from the same pitch, so that they line up.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRope.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/bobbins/SpoolMeshes.h"
#include "game/board/grid/BoardTags.h"

namespace vintral {
namespace {

// With 5 windings per pass the pitch is a fifth of the barrel, and GuideReach comes to exactly two
// pitches. That leaves half a winding free beyond the guide at either end.
constexpr float WindingPitch = spool::BarrelLength / BobbinRopeControl::WindingsPerPass;
/// From the middle of the barrel to its outermost winding.
constexpr float GuideReach = (spool::BarrelLength - WindingPitch) / 2;

Ref<MeshRenderer> AddTop(Node& spool, std::string name, MeshRef mesh, bool isShown) {
    // The whole, half and merge tops sit in the same place, so only one of them should show at a
    // time.
    MeshRenderer& top = AddMesh(spool, std::move(name), std::move(mesh), {}, spool::ClosedTop);
    top.node.SetActive(isShown);
    return top;
}

Node& AddQuestionMark(Node& spool) {
    // The marker holds the perch and the glyph its own offset, so the marker can be moved without
    // losing the glyph's clearance.
    Node& marker = spool.AddChild("question", {0, spool::QuestionPerch.lowered, 0});
    // Lifted so that its foot clears the lid while it faces the camera.
    Node& glyph = marker.AddChild("glyph", {0, 0.14f, -0.11f});
    glyph.Add<WorldText>("?", 0.56f, TextStyle::Outlined(Color::Hex(0x4a4463), 0.07f)).faceCamera = true;
    marker.SetActive(false);
    return marker;
}

Node& AddShadow(Node& spool, std::string name, Vec2 size, Vec3 center, bool isShown) {
    Node& node = spool.AddChild(std::move(name));
    ContactShadow& shadow = node.Add<ContactShadow>(size, spool::OnCell.y);
    // Raised, so that it stays under a spool that lies on its side.
    shadow.center = center + spool::Center / 2.0f;
    // Half the shorter side rounds the corners fully: equal sides give a disc, and 0.46 by 0.8
    // gives a pill with a radius of 0.23.
    shadow.cornerRadius = std::min(size.x, size.y) / 2;
    shadow.softness = 0.12f;
    node.SetActive(isShown);
    return node;
}

}  // namespace

Ref<BobbinParent> BobbinParent::Build(Node& parent) {
    return Assemble<BobbinParent>(parent, "Bobbin", [](BobbinParent& bobbin, Node& root) {
        // Starts switched off, so whoever takes the bobbin has to activate its node.
        root.SetLocalPosition(spool::OnCell).SetActive(false);
        bobbin.bobbinModel = BobbinModel::Build(root);
        // Gives the model its way back to the bobbin that owns it.
        bobbin.bobbinModel->SetBobbinParent(bobbin);
        bobbin.bobbinMovement = BobbinMovement::BuildOn(root, bobbin.bobbinModel->node);
    });
}

Ref<BobbinModel> BobbinModel::Build(Node& parent) {
    return Assemble<BobbinModel>(parent, "model", [](BobbinModel& model, Node& root) {
        model.defaultBobbinMesh = spool::Whole();
        model.halfBobbinMesh = spool::Half();
        model.mergeBobbinMesh = spool::Merge();
        // The material is a blank until a colour is set.
        model.skinnedMeshRenderer = root.Add<MeshRenderer>(model.defaultBobbinMesh, Material());
        model.SetCover(spool::Closed);
        // Only the whole top shows at first, to match the default mesh set above.
        model.topCircleMeshRenderer = AddTop(root, "top", spool::WholeTop(), true);
        model.topCircleHalfMeshRenderer = AddTop(root, "halfTop", spool::HalfTop(), false);
        model.topCircleMergeMeshRenderer = AddTop(root, "mergeTop", spool::MergeTop(), false);
        model.questionObject = AddQuestionMark(root);
        model.bobbinRopeControl = BobbinRopeControl::Build(root);

        // Tag, layer and collider sit on the model's node and not on the bobbin's root, so a tap
        // hits the model.
        root.tag = tags::Bobbin;
        root.layer = layers::Tap;
        model.boxCollider =
            root.Add<BoxCollider>(BoxCollider::Role::Pickable, Vec3(0.9f, 0.6f, 0.8f), Vec3(0, 0.3f, 0));
    });
}

// Adds the movement to the bobbin's existing node, but puts the shadows under the spool so that
// they go where it goes.
Ref<BobbinMovement> BobbinMovement::BuildOn(Node& bobbin, Node& spool) {
    return AssembleOn<BobbinMovement>(bobbin, [&spool](BobbinMovement& movement, Node& root) {
        const Vec3 middle{0, spool::OpenHeight / 2, 0};
        const Vec3 reach{0, GuideReach, 0};
        // Left is the upper end here but has a negative y in BobbinRopeControl::Build. That node
        // is turned upside down, so both mean the same end of the spool.
        movement.leftPos = root.AddChild("leftPos", middle + reach);
        movement.rightPos = root.AddChild("rightPos", middle - reach);
        movement.middlePos = root.AddChild("middlePos", middle);
        movement.centerPoint = root.AddChild("centerPoint", spool::Center);
        movement.rotateSpeed = 0.45f;
        movement.shadowObject = AddShadow(spool, "shadow", Vec2(0.82f), {0.03f, 0, -0.05f}, true);
        movement.shadowObjectHalf = AddShadow(spool, "halfShadow", {0.46f, 0.8f}, {0.15f, 0, 0}, false);
        movement.shadowObjectMerge = AddShadow(spool, "mergeShadow", Vec2(0.78f), {0.03f, 0, -0.04f}, false);
    });
}

Ref<BobbinRopeControl> BobbinRopeControl::Build(Node& spool) {
    return Assemble<BobbinRopeControl>(spool, "windings", [](BobbinRopeControl& control, Node& root) {
        // Upside down, so that y grows to the right while the spool lies in a slot.
        root.SetLocalPosition({0, spool::OpenHeight / 2, 0}).SetLocalEuler({0, 0, 180});
        control.leftPosition = root.AddChild("left", {0, -GuideReach, 0});
        control.rightPosition = root.AddChild("right", {0, GuideReach, 0});
        // The guide starts on the left, where ResetRopes also puts it, because the first pass runs
        // to the right.
        control.movementObject = root.AddChild("guide", control.leftPosition->LocalPosition());
    });
}

Ref<BobbinRope> BobbinRope::Build(Node& parent, int index) {
    return Assemble<BobbinRope>(parent, "winding", [index](BobbinRope& winding, Node& root) {
        // Odd layers run backwards, to follow the guide on its way back. Index 7 is layer 1, turn
        // 2, so y is GuideReach less two pitches, which is 0, the middle of the barrel.
        const int layer = index / BobbinRopeControl::WindingsPerPass;
        const float way = layer % 2 == 0 ? 1 : -1;
        const auto turn = static_cast<float>(index % BobbinRopeControl::WindingsPerPass);
        // Each layer leans the way it is wound, which is what shows the spool spinning.
        root.SetLocalPosition({0, way * (turn * WindingPitch - GuideReach), 0}).SetLocalEuler({4 * way, 0, 0});
        winding.skinnedMeshRenderer = root.Add<MeshRenderer>(spool::Winding(layer), Material());
        // Comes after the renderer is added, since it works on it. The new winding stays hidden
        // until its first growth.
        winding.SetGrowth(0);
    });
}

}  // namespace vintral
