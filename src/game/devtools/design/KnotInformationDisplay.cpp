/*
 * Counts the knots under each fabric in the scene by colour id and logs the totals, to check that
 * they come out in whole bobbins.
 */
#include "game/devtools/design/KnotInformationDisplay.h"

#include "game/board/fabrics/Knot.h"
#include "game/board/fabrics/KnotHandler.h"

namespace vintral {
namespace {

/// The knots that fill one bobbin, unless the configuration says otherwise.
constexpr double KnotsPerBobbin = 60;

}  // namespace

void KnotInformationDisplay::DisplayKnotColorCount() {
    for (const Ref<KnotHandler>& fabric : Scenes::FindAll<KnotHandler>()) {
        Log::Info("Knot data:");
        // A list of pairs rather than a map, so the lines come in the order in which the colours
        // are first met.
        std::vector<std::pair<int, int>> counts;
        for (const Ref<Knot>& knot : fabric->node.GetAllInChildren<Knot>()) {
            const auto found = std::ranges::find(counts, knot->GetKnotId(), &std::pair<int, int>::first);
            if (found == counts.end()) {
                counts.emplace_back(knot->GetKnotId(), 1);
            } else {
                ++found->second;
            }
        }
        // The divisor is a double, so part bobbins show: 90 knots give 1.5.
        for (const auto& [id, count] : counts) Log::Info("{}:{}:{}", id, count, count / KnotsPerBobbin);
    }
}

}  // namespace vintral
