/*
 * Builds the node trees of the slots and wires their components together. SlotManager::Build lays
 * out five ordinary places, a lockable one at either end and, through ReviveManager::Build, a
 * second row of hidden revive slots. All three kinds come from Slot::Build, which gives a lock to
 * the lockable kind alone. The mesh functions build on first use and hand the same mesh to every
 * later caller.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotBarRenderer.h"
#include "game/board/slots/SlotManager.h"
#include "game/board/slots/SlotModel.h"
#include "game/foundation/materials/ColorModeLockObject.h"
#include "game/foundation/materials/ColorModeObject.h"

namespace vintral {
namespace {

// Places are counted from the middle, so place -2 lies at x = -2.2 and place 3 at x = 3.3. With
// pads 1.03 wide, neighbours stand 0.07 apart.
constexpr float Pitch = 1.1f;
constexpr float RowZ = -3.2f;
constexpr float ReviveRowZ = -0.9f;

const Vec2 PadSize{1.03f, 1.16f};
constexpr float PadCorner = 0.24f;
constexpr float RimWidth = 0.04f;
/// The camera looks down at 60 degrees, so this is the ground behind a bobbin that lies in the slot.
const Vec3 PadCenter{0, 0.03f, 0.26f};
const Vec3 FacingCamera{60, 0, 0};
// A unit vector for the same 60 degrees as above: 0.866 is their sine and 0.5 their cosine. If the
// camera's angle changes, both constants must follow.
const Vec3 TowardsCamera{0, 0.866f, -0.5f};

constexpr Color Night = Color::Hex(0x33246b);
constexpr Color Gold = Color::Hex(0xffc93c);
constexpr Color Steel = Color::Hex(0xdfe3f2);

Outline PadOutline(float inset) {
    // The inset is taken off both sides, hence twice, and once off the corner, which keeps
    // outlines of different insets parallel. An inset of 0.02 gives 0.99 by 1.12 with a corner of
    // 0.22. It has to stay below PadCorner.
    return outlines::RoundedRect(PadSize - 2 * inset, PadCorner - inset, 4);
}

/// Darker towards the far edge, as if sunk into the table.
MeshRef PadMesh() {
    // The stretch makes up for the 28 degree tilt of the body in Slot::Build: 1.12 grows to about
    // 1.27, and the tilt brings its depth back to 1.12. Both angles must change together.
    static const MeshRef mesh = shapes::Flat(PadOutline(RimWidth / 2))
                                    .Shade([](Vec3 at) { return 0.97f - 0.2f * at.z; })
                                    .Scale({1, 1, 1 / std::cos(Radians(28))})
                                    .Build();
    return mesh;
}

MeshRef RimMesh() {
    static const MeshRef mesh = shapes::Frame(PadOutline(0), RimWidth, 0.025f).Build();
    return mesh;
}

MeshRef SegmentMesh() {
    static const MeshRef mesh = shapes::Plate({0.29f, 0.2f}, 0.07f, 0.012f).Build();
    return mesh;
}

/// Upright in x and y, seen from -z.
MeshRef PadlockMesh() {
    static const MeshRef mesh = [] {
        // The path has nine points: the foot of one leg, seven along the half circle from (0.115,
        // 0.14) over the top at y = 0.255, and the other foot.
        std::vector<Vec3> shackle{{0.115f, 0, 0}};
        for (float angle = 0; angle <= 180; angle += 30) {
            shackle.emplace_back(0.115f * std::cos(Radians(angle)), 0.14f + 0.115f * std::sin(Radians(angle)), 0);
        }
        shackle.emplace_back(-0.115f, 0, 0);
        // Laid out flat, then turned upright to face -z. The box ends at z = -0.08, so -0.085 puts
        // the keyhole just in front of it, where the gold cannot cover it.
        const MeshBuilder keyhole = shapes::Flat(outlines::Circle(0.045f, 10))
                                        .Add(shapes::Plane({0.04f, 0.09f}).Move({0, 0, -0.055f}))
                                        .Rotate({-90, 0, 0})
                                        .Move({0, -0.06f, -0.085f})
                                        .Paint(Color::Hex(0x8a5a12));
        // Gold is applied before the shackle and the keyhole are added, so these keep their own
        // colours. The last move and the scale come after and act on the whole padlock.
        return shapes::RoundedBox({0.42f, 0.33f, 0.16f}, 0.07f)
            .Move({0, -0.09f, 0})
            .Paint(Gold)
            .Add(shapes::Tube(shackle, 0.04f).Paint(Steel))
            .Add(keyhole)
            .Move({0, -0.02f, 0})
            .Scale(0.86f)
            .Build();
    }();
    return mesh;
}

/// The round patch that the padlock is sewn onto.
void AddLockPatch(Node& lock, Vec3 center) {
    static const MeshRef felt = shapes::Flat(outlines::Circle(0.33f)).Build();
    static const MeshRef border = shapes::Frame(outlines::Circle(0.335f), 0.008f, 0.002f)
                                      .AddPart(shapes::Frame(outlines::Circle(0.35f), 0.016f, 0.002f))
                                      .Build();
    // A radius of 0.29 keeps the stitches inside the felt's 0.33, and they are placed 0.004 above
    // it so that the two surfaces do not coincide.
    static const MeshRef seam = shapes::Stitches(outlines::Circle(0.29f), 0.06f, 0.05f, 0.014f).Build();
    // Drawn out so that it looks round from the camera.
    Node& root = lock.AddChild("patch", center).SetLocalScale({1, 1, 1 / TowardsCamera.y});
    AssembleOn<ColorModeLockObject>(root, [](ColorModeLockObject& patch, Node& parts) {
        patch.meshRenderers = {
            AddMesh(parts, "felt", felt, {}),
            AddMesh(parts, "border", border, {}),
            AddMesh(parts, "seam", seam, {}, {0, 0.004f, 0}),
        };
    });
}

ParticleSettings UnlockCloud() {
    return {.shape = ParticleShape::Puff,
            .burst = 16,
            .lifetime = {0.5f, 0.9f},
            .speed = {1.4f, 2.8f},
            .size = {0.4f, 0.65f},
            .spin = 50,
            .radius = 0.3f,
            .coneAngle = 95,
            .gravity = {},
            .drag = 4};
}

}  // namespace

Ref<SlotBarRenderer> SlotBarRenderer::Build(Node& parent, float x) {
    return Assemble<SlotBarRenderer>(parent, "segment", [x](SlotBarRenderer& segment, Node& root) {
        root.SetLocalPosition({x, 0, 0});
        segment.meshRenderer = root.Add<MeshRenderer>(SegmentMesh(), Material());
        segment.Hide();
    });
}

Ref<SlotBar> SlotBar::Build(Node& parent) {
    return Assemble<SlotBar>(parent, "bar", [](SlotBar& bar, Node& root) {
        root.SetLocalPosition({0, 0.004f, -0.52f});
        // Segments are 0.29 wide and 0.315 apart, which leaves gaps of 0.025. The list runs from
        // left to right.
        for (const float x : {-0.315f, 0.0f, 0.315f}) bar.slotBarRenderers.push_back(SlotBarRenderer::Build(root, x));

        Node& label = root.AddChild("percentage", Vec3(0, 0, -0.35f) + TowardsCamera * 0.25f);
        label.SetLocalEuler(FacingCamera).SetLocalScale(TextScale).SetActive(false);
        bar.percentageText = label.Add<WorldText>("0%", 0.225f, TextStyle::Outlined(Night));
        // The label is hidden twice, by its inactive node and by its alpha, so showing it takes
        // both steps.
        bar.percentageText->SetAlpha(0);
    });
}

// Only builds the slot; putting it into a list is up to the caller. Revive slots start inactive,
// the other kinds active.
Ref<Slot> Slot::Build(Node& parent, Kind kind, Vec3 position) {
    return Assemble<Slot>(parent, "Slot", [=](Slot& slot, Node& root) {
        root.SetLocalPosition(position).SetActive(kind != Kind::Revive);
        slot.isReviveSlot = kind == Kind::Revive;
        slot.target = root.AddChild("target", {spool::Center.y, spool::SlotHeight, 0});
        slot.slotBar = SlotBar::Build(root);

        // Slot locks tilt the body. Pressed flat, it does so without cutting into the table or the bobbin.
        Node& socket = root.AddChild("socket", PadCenter).SetLocalScale({1, 0.02f, 1});
        slot.colorModeObject = ColorModeObject::Build(socket, "body", PadMesh(), ColorMode::SlotBody);
        // The slot, its SlotModel and the ColorModeObject share this one renderer, so a material
        // set through one of them shows for all.
        slot.meshRenderer = slot.colorModeObject->meshRenderer;
        slot.slotBody = slot.meshRenderer->node.SetLocalEuler({-28, 0, 0});
        slot.slotModel = slot.slotBody->Add<SlotModel>(slot.meshRenderer, slot);
        // Hangs on the root and not on the socket, so the rim stays level when the body tilts.
        ColorModeObject::Build(root, "rim", RimMesh(), ColorMode::SlotRim, PadCenter - Vec3(0, 0.01f, 0));

        Node& pick = root.AddChild("pick");
        pick.tag = tags::Slot;
        pick.layer = layers::Tap;
        slot.boxCollider =
            pick.Add<BoxCollider>(BoxCollider::Role::Pickable, Vec3(Pitch, 0.9f, 1.1f), Vec3(0, 0.45f, 0));
        // The slot cannot be picked until the collider is enabled.
        slot.boxCollider->SetEnabled(false);

        if (kind == Kind::Lockable) slot.BuildLock();
    });
}

// Slots of other kinds never get these nodes, so code that handles any slot must not count on the
// lock, the level text or the cloud being there.
void Slot::BuildLock() {
    lockObject = node.AddChild("lock", PadCenter);
    lockObject->SetActive(false);
    const Vec3 padlockPlace{0, 0.015f, 0.15f};
    AddLockPatch(*lockObject, padlockPlace);

    // Lifting the stand along the line to the camera brings the padlock in front of the patch with
    // little shift on the screen.
    Node& stand = lockObject->AddChild("stand", padlockPlace + TowardsCamera * 0.4f).SetLocalEuler(FacingCamera);
    lockTransform = AddMesh(stand, "padlock", PadlockMesh(), Material::Plastic(colors::White, 0.7f)).node;
    // The lean is on the padlock and not on the stand, so it turns within the plane that faces the
    // camera.
    lockTransform->SetLocalEuler({0, 0, -14});

    Node& label = lockObject->AddChild("level", Vec3(0, 0, -0.35f) + TowardsCamera * 0.2f).SetLocalEuler(FacingCamera);
    levelText = label.Add<WorldText>("", 0.245f, TextStyle::Outlined(Night)).SetMaxWidth(0.84f);

    // The cloud belongs to the slot's own node, so it can still play after the lock object has
    // been switched off.
    cloudParticleSystem = node.AddChild("cloud", PadCenter + TowardsCamera * 0.6f).Add<ParticleSystem>(UnlockCloud());
    cloudParticleSystem->node.SetActive(false);
}

Ref<ReviveManager> ReviveManager::Build(Node& parent) {
    return Assemble<ReviveManager>(parent, "ReviveManager", [](ReviveManager& manager, Node& root) {
        // Not in order from left to right: the two outer places come last, so a search from the
        // front reaches them after the five middle ones.
        for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f, -3.0f, 3.0f}) {
            manager.reviveSlots.push_back(Slot::Build(root, Slot::Kind::Revive, {place * Pitch, 0, ReviveRowZ}));
        }
    });
}

Ref<SlotManager> SlotManager::Build(Node& parent) {
    return Assemble<SlotManager>(parent, "SlotManager", [](SlotManager& row, Node& root) {
        const auto add = [&](Slot::Kind kind, float place) {
            return Slot::Build(root, kind, {place * Pitch, 0, RowZ});
        };
        // The lockable slots are kept out of `slots`, which starts with the five ordinary places.
        // They join the row only when inserted.
        row.firstLockSlot = add(Slot::Kind::Lockable, -3);
        for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
            row.slots.push_back(add(Slot::Kind::Ordinary, place));
        row.secondLockSlot = add(Slot::Kind::Lockable, 3);
        row.reviveManager = ReviveManager::Build(root);
    });
}

void InstallSlots(Node& root) {
    SlotManager::Build(root);
}

}  // namespace vintral
