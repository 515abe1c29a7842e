/*
 * Shows a linked chain by polling the cells it was built from. Build makes one pin and one rope
 * for a linked cell, with the ropes meeting at an eye on the clasp. After the frame's updates the
 * clasp and pins drift to the lids of their bobbins, and a tether whose cell no longer reports the
 * link is removed and torn. The number on the clasp is the count of tethers left, and when none is
 * left the clasp goes and the component switches itself off.
 */
#include "game/mechanics/linkedchain/LinkedChainModel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Rope.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/mechanics/locks/Hardware.h"
#include "game/mechanics/markers/CountBadge.h"

namespace vintral {
namespace {

using namespace hardware;

constexpr float SnapSeconds = 0.3f;
/// The share of the way to its lid that a piece makes up in one step.
constexpr float FollowRate = 0.6f;

MeshRef ClaspMesh() {
    static const MeshRef mesh =
        shapes::Extrude(outlines::Rounded(outlines::Star(8, 0.39f, 0.27f), 0.03f, 1), 0.07f, 0.025f, 1).Build();
    return mesh;
}

MeshRef PinMesh() {
    static const MeshRef mesh = shapes::Extrude(outlines::Star(8, 0.2f, 0.14f), 0.04f)
                                    .Add(shapes::Sphere(0.09f, 8).Move({0, 0.07f, 0}))
                                    .Build();
    return mesh;
}

void FollowLid(Node& piece, const GridCell& cell) {
    // While the cell shows no bobbin, the piece stays where it was last.
    if (!cell.HasShownBobbin()) return;
    const BobbinModel& model = *cell.bobbinParent->GetBobbinModel();
    const float lid = model.GetIsOpen() ? spool::OpenHeight : spool::ClosedHeight;
    // The step is taken once per late update, not scaled by time: a gap of 1 shrinks to 0.4, then
    // to 0.16. This smooths the jump between the closed and the open lid height.
    piece.SetPosition(Lerp(piece.Position(), model.node.TransformPoint({0, lid + 0.02f, 0}), FollowRate));
}

// The callback keeps a reference to the piece, so the node has to outlive the shrinking.
void ShrinkAway(Node& piece) {
    tween::Scale(piece, 0, SnapSeconds).Eased(Ease::InBack).OnComplete([&piece] { piece.SetActive(false); });
}

}  // namespace

Ref<LinkedChainModel> LinkedChainModel::Build(GridCell& mainCell) {
    return Assemble<LinkedChainModel>(mainCell.node, "LinkedChain", [&](LinkedChainModel& model, Node& root) {
        const Material gold = Material::Metal(Gold);
        model._mainCell = mainCell;
        model._clasp = AddEdgedMesh(root, "clasp", ClaspMesh(), gold).node;
        model._amountText = AddCountBadge(*model._clasp, {0, 0.26f, -0.1f}, 0.44f, Ink);
        Node& eye = model._clasp->AddChild("eye", {0, 0.06f, 0});

        for (const Ref<GridCell>& cell : mainCell.chainMode.cellsLinkedToChain) {
            // The pin starts at its cell, and the late updates lift it onto the lid from there.
            Node& pin = AddEdgedMesh(root, "pin", PinMesh(), gold).node.SetPosition(cell->node.Position());
            Rope& chain = pin.Add<Rope>(eye, pin.AddChild("eye", {0, 0.08f, 0}), gold);
            chain.materials.push_back(Edge());
            chain.linkMesh = LinkMesh();
            chain.linkSpacing = LinkPitch;
            chain.linkScale = 0.62f;
            // Arched, to pass over the bobbins in between.
            chain.sag = {0, 0.12f, 0};
            chain.sway = 0;
            model._tethers.push_back({cell, pin, chain});
        }
        model._amountText->SetNumber(Count(model._tethers));
        // A cell without links still gets a model, but a hidden one.
        root.SetActive(!model._tethers.empty());
    });
}

void LinkedChainModel::OnLateUpdate() {
    FollowLid(*_clasp, *_mainCell);
    // Running backwards lets an entry be taken out without skipping the ones still to be checked.
    for (int i = Count(_tethers) - 1; i >= 0; --i) {
        if (_tethers[i].cell->GetIsLinkedChain()) {
            FollowLid(*_tethers[i].pin, *_tethers[i].cell);
        } else {
            // The tether leaves the list before Snap runs, so Snap sees only what remains. If two
            // of three links end in the same frame, the badge goes to 2 and then to 1.
            Snap(TakeAt(_tethers, i));
        }
    }
}

void LinkedChainModel::Snap(const Tether& tether) {
    AudioManager::Instance()->PlaySound(SoundName::BlockChainMechanic);
    tether.chain->Tear();
    ShrinkAway(*tether.pin);
    if (!_tethers.empty()) {
        _amountText->SetNumber(Count(_tethers));
        tween::PunchScale(_clasp, Vec3(0.2f), SnapSeconds);
        return;
    }
    Sparkle(_clasp->Position(), Gold);
    // A punch from an earlier snap may still be running, and it would fight the shrinking over the
    // clasp's scale.
    tween::Kill(_clasp);
    ShrinkAway(*_clasp);
    // Stops the late updates, so the clasp is no longer drawn towards the lid while it shrinks.
    SetEnabled(false);
}

}  // namespace vintral
