/*
 * Builds the token race's win-screen panel and its lanes on the shared weekly-race layout. The
 * view gets a factory for lanes, so none exist until it is called.
 */
#include "game/kit/Kit.h"
#include "game/races/token/VidEdudSuccessView.h"
#include "game/races/weekly/WeeklyRaceSuccessLayout.h"

namespace vintral {

Ref<VidEdudSuccessLaneView> VidEdudSuccessLaneView::Build(Node& parent) {
    const kit::Widget lane = kit::Box(parent, Size, "VidEdudSuccessLane");
    // The shared layout receives the lane's own text handle to fill, which the lane later writes
    // its tokens through.
    return AssembleOn<VidEdudSuccessLaneView>(
        lane, [](VidEdudSuccessLaneView& self, Node& node) { Lay(self, node, self.tokenText); });
}

Ref<VidEdudSuccessView> VidEdudSuccessView::Build(Node& parent) {
    // The panel waits below its place, out of sight, until it slides up.
    const kit::Widget box = kit::Box(parent, WeeklyRaceSuccessLayout::Box, "VidEdudSuccessView").Clipped();
    return AssembleOn<VidEdudSuccessView>(box, [](VidEdudSuccessView& self, Node& node) {
        const kit::Widget panel = WeeklyRaceSuccessLayout::Lay(self, node, kit::Accent);
        kit::Icon(panel, "race_token", 84).At(ui::TopLeft, {90, -40});
        self.successLanePrefab = [](Node& parent) { return VidEdudSuccessLaneView::Build(parent); };
        // Starts hidden; UpdateVisibilityByState turns the node on once a running race should
        // show.
        node.SetActive(false);
    });
}

}  // namespace vintral
