// How the fabrics are drawn.

#include "game/board/fabrics/KnotManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/rendering/GpuManager.h"
#include "game/levels/scenery/GlassControl.h"
#include "playtest/Command.h"

using namespace vintral;

namespace playtest {
namespace {

/// How a knot appears: "" in its own colour, "-" not drawn, "~" under a rainbow, "?" hidden, "=" in an upper layer, and
/// "!" in a colour that is not its own.
std::string_view KnotLook(const Knot& knot) {
    const MaterialManager& materials = *MaterialManager::Instance();
    const Material* drawn = GpuManager::Instance()->GetGPUInstancing()->MaterialOf(knot.node);
    if (!drawn) return "-";
    if (knot.GetKnotsParent()->isRainbowFabric) return "~";
    if (*drawn == materials.GetQuestionKnotMaterial()) return "?";
    if (*drawn != materials.GetKnotMaterial(knot.GetKnotId())) return "!";
    return knot.GetKnotsParent()->GetIsLayeredFabric() ? "=" : "";
}

/// A fabric's knots in taking order, as runs of look, colour and count: "0:20 ?1:20".
std::string FabricRuns(const KnotHandler& fabric, float endZ) {
    std::vector<std::pair<std::string, int>> runs;
    for (const auto& knot : fabric.GetKnots()) {
        if (knot->node.Position().z >= endZ) continue;
        const std::string kind = fmt::format("{}{}", KnotLook(*knot), knot->GetKnotId());
        if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
        ++runs.back().second;
    }
    std::string text;
    for (const auto& [kind, count] : runs) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", kind, count);
    return text;
}

void ExpectRuns(Args& args, bool onlyInSight) {
    const int index = args.Int();
    const Ref<KnotManager> manager = KnotManager::Instance();
    if (!manager || !HasIndex(manager->GetKnotHandlers(), index)) Fail("there is no fabric {}", index);
    const float endZ = onlyInSight ? manager->GetGlassControl()->HiddenFromZ() : INFINITY;
    const std::string found = FabricRuns(*manager->GetKnotHandlers()[index], endZ);
    if (found != args.Rest()) Fail("found {}", found);
}

const Command expectDrawn("expect drawn", [](Playtest&, Args& args) { ExpectRuns(args, false); });
const Command expectSeen("expect seen", [](Playtest&, Args& args) { ExpectRuns(args, true); });

}  // namespace
}  // namespace playtest
