/*
 * Builds the pad, the rim and the landing point of one slot, and tells where a bobbin should land.
 */
#include "game/daily/board/slots/DailySlot.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr Color PadColor = Color::Hex(0x4b3a8f);
constexpr Color RimColor = Color::Hex(0xb9a8f0);
/// A bobbin lies from its root towards -x, with its axis at this height.
const Vec3 LandingPoint{0.432f, 0.479f, 0};

// Built on first use and then shared by all slots, as is the rim, so a row of six does not make
// six copies.
MeshRef PadMesh() {
    static const MeshRef mesh = shapes::Plate({1.0f, 1.1f}, 0.24f, 0.02f, 0.01f).Build();
    return mesh;
}

MeshRef RimMesh() {
    static const MeshRef mesh = shapes::Frame(outlines::RoundedRect({1.03f, 1.13f}, 0.25f), 0.04f, 0.03f).Build();
    return mesh;
}

}  // namespace

Ref<DailySlot> DailySlot::Build(Node& parent, std::string name) {
    return Assemble<DailySlot>(parent, std::move(name), [](DailySlot& slot, Node& root) {
        AddMesh(root, "pad", PadMesh(), Material::Felt(PadColor), {0, 0.01f, 0.2f});
        AddMesh(root, "rim", RimMesh(), Material::Plastic(RimColor, 0.2f), {0, 0.01f, 0.2f});
        slot.target = root.AddChild("target", LandingPoint);
    });
}

// The target is a child node, so the landing point follows the slot when its row moves. Without a
// target, the slot's own position serves.
Vec3 DailySlot::GetTargetPosition() const {
    return target ? target->Position() : node.Position();
}

}  // namespace vintral::DailyPuzzleSystem
