/*
 * Lays out the tournament screen and keeps the widgets that change later in the view's fields.
 * Build goes from the background through the header, streak bar, progress cards and board to
 * Continue, then sets up the points animation, which borrows widgets of the header and so must
 * come after it. Pieces for special states start hidden, and the finished view starts inactive.
 * Popups and panels go to the popup layer instead of the screen's own root. Last, Build joins a
 * factory for the forced result step to the landing order.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/kit/Layers.h"
#include "game/league/landing/LeagueResultViewStep.h"
#include "game/league/view/LPCollectionAnimation.h"
#include "game/league/view/LeagueInfoPanels.h"
#include "game/league/view/LeagueThemes.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/league/view/LeagueTournamentViewInfoPopup.h"
#include "game/league/view/TournamentBoard.h"
#include "game/league/view/TournamentProgressBar.h"

namespace vintral {
namespace {

constexpr auto Curtain = Color::Hex(0xc22c3c);
constexpr Vec2 HeaderSize{1000, 420};
constexpr float BoardWidth = 1000;
// As wide as the narrowest screen leaves between its margins.
constexpr float BoardPanelWidth = BoardWidth + 60;
// Below the header come the All Stars multiplier bar and the progress bar, each clear of the other.
constexpr float StreakBarTop = 743;
// These offsets count down from the screen's top and are negated where used. The streak bar at
// 743, the cards at 853 and the board at 937 stand 110 and 84 units apart, so a change to one
// height may mean moving those below it.
constexpr float ProgressBarTop = 853;
constexpr float BoardTop = 937;
// Room below the board for Continue, so that it covers no row.
constexpr float BoardBottom = 250;
constexpr float MarkerY = 0;
constexpr Vec2 TitleSize{760, 200};
/// How far the title ribbon's folded ends stand out beside its band.
constexpr float TitleTails = 90;
/// The round ends of the points bar's fill, in the picture's own units.
constexpr float ProgressEnds = 35;

// Positions run from the named edge: a negative y goes down from a top anchor, a positive y goes
// up from a bottom one. Build later passes the points bar, its crown and the total made here to
// the points animation.
void BuildHeader(LeagueTournamentView& self, const kit::Widget& root) {
    // The curtains of an All Stars tournament draw apart behind the title, never over its words.
    const kit::Widget curtains = kit::Box(root, {HeaderSize.x, 120}, "allStarsCurtain").At(ui::Top, {0, -210}).Hidden();
    self.allStarsCurtainRoot = curtains;
    // The halves mirror each other 185 units either side of the centre. Each is 340 wide, so a gap
    // of 370 - 340 = 30 stays between them at rest.
    self.allStarsCurtainLeft = kit::Plate(curtains, {340, 60}, Curtain, 30).At(ui::Center, {-185, 0});
    self.allStarsCurtainRight = kit::Plate(curtains, {340, 60}, Curtain, 30).At(ui::Center, {185, 0});
    // The league's own ribbon carries its name.
    const kit::Widget title = kit::Box(root, TitleSize, "title").At(ui::Top, {0, -150});
    self.titlePlateImage = ThemePicture(title);
    // The text box leaves out both folded ends: 760 - 2 * 90 = 580 wide and 200 * 0.62 = 124 high,
    // raised by 20 to sit on the band.
    self.titleText = kit::Title(title, "League", kit::TitleSize)
                         .Outlined(kit::Ink)
                         .Size({TitleSize.x - 2 * TitleTails, TitleSize.y * 0.62f})
                         .At(0, TitleSize.y * 0.1f);
    kit::RoundButton(root, "infoBtn", "info", kit::Neutral, 130)
        .At(ui::TopLeft, {110, -150})
        .OnClick(self, &LeagueTournamentView::InfoBtnPressed);
    self.exitButton = kit::ExitButton(root, "exitButton")
                          .At(ui::TopRight, {-100, -150})
                          .OnClick(self, &LeagueTournamentView::ExitBtnPressed);

    const kit::Widget header = kit::Felt(root, HeaderSize, kit::Frame).At(ui::Top, {0, -460});
    // The theme pictures come before the crowns and bars, so that these lie over them.
    self.topBackgroundImage = ThemePicture(kit::Group(header, "topBackground").Fill(12));
    self.leagueIconsBackImage = ThemePicture(kit::Box(header, {880, 220}, "leagueIconsBack").At(ui::Top, {0, -120}));
    self.leagueUpgradeBackImage =
        ThemePicture(kit::Box(header, {880, 120}, "leagueUpgradeBack").At(ui::Bottom, {0, 110}));

    const kit::Widget current =
        kit::Box(header, {200, 200}, "currentLeague").At(ui::TopLeft, LeagueTournamentView::CurrentCrownAtLeft);
    self.currentLeagueObject = current;
    kit::Halo(current, 260);
    self.currentLeagueCrownImage = kit::Icon(current, {}, 170);
    self.arrowObject = kit::Icon(header, "arrow", 90).At(ui::Top, {0, -120});
    // Mirrors CurrentCrownAtLeft from the other edge: in a header 1000 wide the crowns stand at
    // 150 and 850 with the arrow at 500. Moving one crown alone puts the arrow off the middle.
    const kit::Widget next = kit::Box(header, {200, 200}, "nextLeague").At(ui::TopRight, {-150, -120});
    self.nextLeagueObject = next;
    self.nextLeagueCrownImage = kit::Icon(next, {}, 140).Alpha(0.85f);
    kit::RoundButton(header, "leagueInfoButton", "question", kit::Neutral, 110)
        .At(ui::BottomRight, {-70, 60})
        .OnClick(self, &LeagueTournamentView::OpenInfoPopup);

    // Shares the strip 110 units above the header's foot with the total pill below. The two are
    // alternatives, so they may overlap here, but only one of them should show at a time.
    const kit::Widget xp = kit::Box(header, {760, 90}, "xpProgressBar").At(ui::Bottom, {40, 110});
    self.xpProgressBar = xp;
    const kit::Widget bar = kit::ProgressBar(xp, {680, 80}, kit::Neutral).At(30, 0);
    // The league's yarn fills the bar, its round ends kept whatever the length.
    self.progressBarImage = ThemePicture(bar["fill"], {ProgressEnds, 0, ProgressEnds, 0});
    // The slider sits on the bar's own node, while the text is searched for among its children,
    // inactive ones included.
    self.xpProgressBarFillImage = bar->Get<ui::Slider>();
    self.xpProgressBarText = bar->GetInChildren<ui::Text>(Inactive::Include);
    self.progressBarCrownImage = kit::Icon(xp, "League_XP", 110).At(ui::Left, {0, 0});
    const kit::Widget total =
        kit::Pill(header, "0", "League_XP", {360, 96}).At(ui::Bottom, {0, 110}).Named("totalXPBar");
    self.totalXPBar = total;
    self.totalXPBarText = total["label"];
    self.timerText = kit::TimerTag(header, {}, {300, 84}).At(ui::Bottom, {0, 20})["label"];

    const kit::Widget badge = kit::Tag(root, "All Stars", kit::Reward, {300, 72}).At(ui::Top, {0, -250}).Hidden();
    self.allStarsBadgeTitle = badge;
}

// Builds the multiplier bar hidden, as it belongs to All Stars tournaments alone.
void BuildStreakBar(LeagueTournamentView& self, const kit::Widget& root) {
    const kit::Widget bar = kit::Felt(root, {640, 76}, kit::Accent).At(ui::Top, {0, -StreakBarTop}).Hidden();
    self.streakMultiplierBarRoot = bar;
    // The labels are stored from left to right, 125 units apart, so label i stands at -250 + 125 *
    // i; index 3 is at 125. Each starts as x1.
    for (const float x : {-250.0f, -125.0f, 0.0f, 125.0f, 250.0f}) {
        self.streakMultiplierBarTexts.push_back(kit::Label(bar, "x1", 44).Size({110, 60}).At(x, -4));
    }
    // Starts over the first label. At 118 wide it is narrower than the step of 125, so it marks
    // one label at a time, and its low alpha leaves the text readable.
    self.streakMultiplierImage = kit::Plate(bar, {118, 64}, colors::White.WithAlpha(0.35f), 20).At(-250, MarkerY);
}

}  // namespace

Ref<LeagueTournamentView> LeagueTournamentView::Build(Node& parent) {
    const Ref<LeagueTournamentView> view = Assemble<
        LeagueTournamentView>(parent, "LeagueTournamentView", [](LeagueTournamentView& self, Node& node) {
        const kit::Widget root(node);
        kit::Background(root, kit::Table);
        BuildHeader(self, root);
        BuildStreakBar(self, root);

        // Built before the controller, which takes it as an argument.
        const Ref<TournamentProgressPanelView> panel =
            TournamentProgressPanelView::Build(kit::LayerRoot(kit::Layer::Popups));
        self.progressBarController = TournamentProgressBarController::Build(root, panel);
        kit::Widget(self.progressBarController).At(ui::Top, {0, -ProgressBarTop});

        // The board takes the rest of the screen's height, whatever it is, and the header's width, with margins on a
        // wider screen.
        const kit::Widget board = kit::Panel(root, {BoardWidth, 0}, kit::Frame).Fill({40, BoardTop, 40, BoardBottom});
        // Replaces the side margins with a fixed width of 1060 centred on the screen, while the
        // height still stretches. With a centre pivot on a screen 1920 high, the board is 1920 -
        // 1187 = 733 high and its centre lies 343.5 below the middle, which puts its edges 937
        // from the top and 250 from the bottom.
        ui::RectOf(board)
            .SetAnchors({0.5f, 0}, {0.5f, 1})
            .SetSizeDelta({BoardPanelWidth, -(BoardTop + BoardBottom)})
            .SetAnchored({0, (BoardBottom - BoardTop) / 2});
        const kit::Widget ground = kit::Group(board, "bottomBackground").Fill({24});
        self.bottomBackgroundImage = &ground->Add<ui::Image>(kit::Linen);
        // Lets the picture stretch, as the board's height follows the screen while its width is
        // fixed.
        self.bottomBackgroundImage->keepAspect = false;
        self.leaderboardManager = TournamentViewLeaderboardManager::Build(board, {BoardWidth - 60, 0});
        kit::Widget(self.leaderboardManager).Fill({30});
        self.loadingCircle = kit::Icon(board, "spinner", 140).Hidden();

        // Hidden until there is a result to claim; it stands in the room that BoardBottom keeps
        // free.
        const kit::Widget cta = kit::Box(root, {640, 190}, "continueCTA").At(ui::Bottom, {0, 125}).Hidden();
        self.continueCTARoot = cta;
        kit::Button(cta, "continueButton", "Continue", kit::Go)
            .OnClick(self, &LeagueTournamentView::OnContinueBtnPressed);

        self.lpCollectionAnimationComponent = LPCollectionAnimationComponent::Build(root);
        // The animation gets the view's own widgets, not copies, so both write to the same bar and
        // texts.
        LPCollectionAnimationComponent& points = *self.lpCollectionAnimationComponent;
        points.lpProgressObject = self.xpProgressBar;
        points.lpProgressBar = self.xpProgressBar;
        points.lpProgressBarImage = self.xpProgressBarFillImage;
        points.lpProgressIconTarget = self.progressBarCrownImage->node;
        points.lpProgressText = self.xpProgressBarText;
        // The pill serves as object, bar and icon target at once, whereas the points bar has its
        // crown as a separate target.
        points.totalProgressObject = self.totalXPBar;
        points.totalProgressBar = self.totalXPBar;
        points.totalProgressIconTarget = self.totalXPBar;
        points.totalProgressText = self.totalXPBarText;

        // These hang from the popup layer, so they are not children of the view's node and do not
        // follow its active state.
        self.infoPanelNormal = LeagueInfoPanelNormal::Build(kit::LayerRoot(kit::Layer::Popups));
        self.infoPanelAllStars = LeagueInfoPanelAllStars::Build(kit::LayerRoot(kit::Layer::Popups));
        self.infoPopup = LeagueTournamentViewInfoPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    });
    // Done after the whole tree is assembled, so the screen stays out of sight until it is opened.
    view->node.SetActive(false);
    // The factory makes a new step on each call and captures nothing, so the step has to find the
    // view by itself.
    LandingStepOrder.Join("LeagueForceResultViewShowStep", *view,
                          [] { return std::make_unique<LeagueForceResultViewShowStep>(); });
    return view;
}

}  // namespace vintral
