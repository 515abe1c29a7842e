/*
 * Lays out the league reward screen and hands its parts to the component that animates them. The
 * screen starts hidden, and `Open` activates it and replaces the title and tap texts set here. The
 * order of creation matters, as later siblings are drawn over earlier ones.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/league/popups/LeagueTournamentRewardUI.h"

namespace vintral {

Ref<LeagueTournamentRewardUI> LeagueTournamentRewardUI::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "LeagueTournamentRewardUI").Hidden();
    screen->Add<kit::OverlayMark>("fullScreenButton");
    return AssembleOn<LeagueTournamentRewardUI>(screen, [&](LeagueTournamentRewardUI& self, Node&) {
        self.blackScreen = kit::Backdrop(screen);
        const kit::Widget title = kit::Box(screen, {800, 200}, "title").At(0, 640);
        self.titleRoot = title;
        self.titleText = kit::Ribbon(title, "League Rewards", kit::Neutral, {800, 180});
        const kit::Widget grid = kit::Box(screen, {960, 760}, "rewardsGrid").At(0, 60);
        self.rewardsGridRoot = grid;
        kit::Halo(grid, 900);
        // Three cells of 280 with two gaps of 40 take 920, which fits the box's width of 960.
        self.rewardsGridContent = kit::Grid(grid, 3, {280, 330}, {40, 110});
        const kit::Widget tap = kit::Box(screen, {800, 140}, "tap").At(0, -620);
        self.tapRoot = tap;
        self.tapText = kit::Label(tap, "Tap to Continue").Size({800, 120});
        self.fullScreenButton = kit::TapArea(screen, "fullScreenButton");
        // Made last, so the flying icons pass over everything else. It does not block input, so
        // taps still reach the tap area beneath it.
        self.overlayRoot = kit::Group(screen, "overlay").Blocking(false);
    });
}

}  // namespace vintral
