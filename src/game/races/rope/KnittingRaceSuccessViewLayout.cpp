/*
 * Builds the node trees for one runner's card and for the panel that holds such cards. The panel
 * keeps the card's builder as its lane prefab, so cards are not made here but later, one for each
 * call.
 */
#include "game/kit/Kit.h"
#include "game/races/rope/KnittingRaceSuccessView.h"
#include "game/races/weekly/WeeklyRaceSuccessLayout.h"

namespace vintral {

Ref<KnittingRaceSuccessLaneView> KnittingRaceSuccessLaneView::Build(Node& parent) {
    const kit::Widget lane = kit::Box(parent, Size, "KnittingRaceSuccessLane");
    return AssembleOn<KnittingRaceSuccessLaneView>(
        lane, [](KnittingRaceSuccessLaneView& self, Node& node) { Lay(self, node, self.stepText); });
}

Ref<KnittingRaceSuccessView> KnittingRaceSuccessView::Build(Node& parent) {
    // The panel waits below its place, out of sight, until it slides up.
    const kit::Widget box = kit::Box(parent, WeeklyRaceSuccessLayout::Box, "KnittingRaceSuccessView").Clipped();
    return AssembleOn<KnittingRaceSuccessView>(box, [](KnittingRaceSuccessView& self, Node& node) {
        const kit::Widget panel = WeeklyRaceSuccessLayout::Lay(self, node, kit::Go);
        self.raceBackGround = kit::Icon(panel, {}, 84).At(ui::TopLeft, {90, -40});
        self.stage1RaceBackground = kit::Picture("🌼").sprite;
        self.stage2RaceBackground = kit::Picture("🍂").sprite;
        self.stage3RaceBackground = kit::Picture("❄️").sprite;
        // The parent is an argument of the call, not a capture, so the cards go under whatever
        // node the caller names.
        self.successLanePrefab = [](Node& parent) { return KnittingRaceSuccessLaneView::Build(parent); };
        // Building shows nothing by itself: the node stays off until something activates it.
        node.SetActive(false);
    });
}

}  // namespace vintral
