/*
 * Builds the two tournament explanations and runs their showing. Each Build makes a hidden screen
 * and hands its title and rules to the shared Fill, which lays out the parts and lists them in
 * `_animators` in the order they are to come in. Open shows the screen and plays that list; a tap
 * on the close area, or a direct call, leads to Hide, which reports back and switches the screen
 * off.
 */
#include "game/league/view/LeagueInfoPanels.h"

#include "engine/ui/Button.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"

namespace vintral {
namespace {

constexpr Vec2 RowSize{960, 300};
// Measured from centre to centre, so rows 300 high leave 60 between them. Four rules stand at 560,
// 200, -160 and -520.
constexpr float RowGap = 360;
// The rows rest where the slide leaves them, one above the other from this height.
constexpr float TopRowY = 560;

}  // namespace

void LeagueInfoPanel::Fill(LeagueInfoPanel& self, Node& root, std::string title, const std::vector<Rule>& rules) {
    kit::Backdrop(root);
    const kit::Widget heading = kit::ScreenTitle(root, std::move(title));
    self._animators.push_back({.Transform = heading});
    float y = TopRowY;
    for (const Rule& rule : rules) {
        // Each row lies in its own band so that the slide can move it without moving the others.
        const kit::Widget band = kit::Box(root, {RowSize.x, RowSize.y}, "rule").At(0, y);
        const kit::Widget row = kit::Felt(band, RowSize, kit::Frame);
        kit::Disc(row, 220).At(ui::Left, {160, 0});
        kit::Icon(row, rule.picture, 170).At(ui::Left, {160, 0});
        kit::Label(row, rule.words).Size({610, 240}).At(135, 0);
        // The row is animated, not its band, so the band keeps marking the place where the row
        // comes to rest.
        self._animators.push_back({.Transform = row, .Ease = Ease::OutCubic, .Duration = 0.3f, .isSlide = true});
        y -= RowGap;
    }
    self._animators.push_back({.Transform = kit::TapPrompt(root)});
    self.closeButton = kit::TapArea(root, "closeButton");
}

void LeagueInfoPanel::Open(Action onHide) {
    // Opening again replaces a callback that has not run yet.
    OnHide = std::move(onHide);
    node.SetActive(true);
    if (closeButton) {
        // The panel is reused, so the old subscription is cleared first; otherwise each showing
        // would add another Hide to the same tap.
        closeButton->onClick.Clear();
        closeButton->onClick.Subscribe(this, &LeagueInfoPanel::Hide);
    }
    _entrance.Kill();
    _entrance = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void LeagueInfoPanel::Hide() {
    _entrance.Kill();
    // The callback is taken out before it is called, so a second Hide finds nothing to run. It
    // runs while the panel is still active.
    if (const Action onHide = std::exchange(OnHide, {})) onHide();
    node.SetActive(false);
}

Ref<LeagueInfoPanelNormal> LeagueInfoPanelNormal::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "LeagueInfoPanelNormal").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<LeagueInfoPanelNormal>(screen, [](LeagueInfoPanelNormal& self, Node& root) {
        Fill(self, root, "League Tournament",
             {{"play", "Win levels to earn tokens: harder levels give more!"},
              {"star", "Win at the first try and your tokens are doubled!"},
              {"trophy", "Climb the board before the time runs out!"},
              {"chest2", "The higher you finish, the more league points and prizes you win!"}});
    });
}

Ref<LeagueInfoPanelAllStars> LeagueInfoPanelAllStars::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "LeagueInfoPanelAllStars").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<LeagueInfoPanelAllStars>(screen, [](LeagueInfoPanelAllStars& self, Node& root) {
        Fill(self, root, "All Stars",
             {{"flame", "Every win in a row raises your multiplier, up to x10!"},
              {"heart_broken", "Lose a level and the multiplier falls back to x1."},
              {"trophy", "Each win scores your multiplier: keep the streak going!"},
              {"chest3", "The higher you finish, the more league points and prizes you win!"}});
    });
}

}  // namespace vintral
