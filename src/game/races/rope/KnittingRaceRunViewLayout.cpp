/*
 * Builds the widgets of the run view and hands them to its fields, which the race logic then
 * drives. The shared layout supplies root, header and result, while the stripes, lane container,
 * looks and stage pictures are set here. No lanes are made yet; lanePrefab makes them once a state
 * arrives.
 */
#include "game/kit/Kit.h"
#include "game/races/rope/KnittingRaceInfoPanel.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/weekly/WeeklyRaceRunViewLayout.h"

namespace vintral {
namespace {

constexpr auto Meadow = Color::Hex(0x8fcf7a);
constexpr Vec2 RaceArea{1040, 1575};
constexpr float RaceAreaY = -182;
/// Five lanes at most: the player and four bots.
constexpr int LaneSlots = 5;

void BuildRace(KnittingRaceRunView& self, const kit::Widget& root) {
    // The lanes' default 1000 by 1455 leaves 40 spare across and 120 down inside this panel.
    const kit::Widget area = kit::Panel(root, RaceArea, kit::Frame).At(0, RaceAreaY);
    self.raceBackGround = kit::Icon(area, {}, 300).At(0, 40).Alpha(0.18f);

    // One pale stripe for each lane's slot, with a stitch between two neighbours; they lie as the lanes do.
    const kit::Widget stripes = kit::Box(area, self.lanesArea, "stripes");
    // A sixth participant would still get a lane but no stripe behind it.
    for (int i = 0; i < LaneSlots; ++i) {
        // The width is only a start; UpdateRaceVisualsForParticipantCount sizes and places the
        // stripes for the real count.
        const kit::Widget stripe = kit::Plate(stripes, {KnittingRaceRunView::MaxLaneWidth, self.lanesArea.y},
                                              colors::White.WithAlpha(0.22f), 36);
        self.raceRectangles.push_back(stripe);
        // Half the spacing past the stripe's right edge, 4 of 8, puts the stitch in the middle of
        // the gap. The fifth one has no neighbour and stays hidden, as five lanes use four lines.
        const kit::Widget line = kit::Seam(stripe, self.lanesArea.y - 60, kit::Stitch)
                                     .Turned(90)
                                     .At(ui::Right, {KnittingRaceRunView::LaneSpacing / 2, 0});
        self.raceLines.push_back(line);
    }
    self.lanesContainer = kit::Box(area, self.lanesArea, "lanes");
    // Captures nothing, so it can be called long after this function has returned.
    self.lanePrefab = [](Node& parent, Vec2 size) { return KnittingRaceLaneView::Build(parent, size); };
}

void DressLanes(KnittingRaceRunView& self) {
    self.userLook = {.cardColor = kit::Reward,
                     .racerKnotSprite = kit::Picture("🪢").sprite,
                     .runnerSprite = Sprite::Named("rainbow_yarn"),
                     .winnerBackgroundColor = kit::Reward,
                     .nameFontColor = kit::Accent};
    self.botLook = {.cardColor = kit::Paper,
                    .racerKnotSprite = kit::Picture("🪢").sprite,
                    .runnerSprite = kit::Picture("🧶").sprite,
                    .winnerBackgroundColor = kit::Neutral,
                    .nameFontColor = kit::Frame};
    self.stage1RaceBackground = kit::Picture("🌼").sprite;
    self.stage2RaceBackground = kit::Picture("🍂").sprite;
    self.stage3RaceBackground = kit::Picture("❄️").sprite;
}

}  // namespace

Ref<KnittingRaceRunView> KnittingRaceRunView::Build(Node& parent) {
    return Assemble<KnittingRaceRunView>(parent, "KnittingRaceRunView", [](KnittingRaceRunView& self, Node& node) {
        const kit::Widget root = WeeklyRaceRunViewLayout::LayRoot(self, node, Meadow);
        BuildRace(self, root);
        WeeklyRaceRunViewLayout::LayHeader(self, root, "Rope Race", kit::Go, 44);
        WeeklyRaceRunViewLayout::LayResult(self, root, -1090);
        DressLanes(self);
        // The rules panel is built under the rewards layer's root, not under this view's own node.
        self.knittingRaceInfoPanel = BuildKnittingRaceInfoPanel(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral
