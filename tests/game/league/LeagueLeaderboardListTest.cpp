/*
 * Checks the league's leaderboard at three levels: the recycled list with its pinned copies of the
 * player's row, the view that picks a board and shows its timer, and the single row with its
 * badge, name and score. Each level has a fixture that builds its part on the pages layer or
 * prepares the managers it needs. Lists are filled with made-up players or by raising the update
 * event. A step or a wait then lets the layout settle before anything is measured.
 */
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/text/FontFace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/themes/CollectionBadgeRegistrySO.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/leaderboard/LeagueLeaderboardCellView.h"
#include "game/league/leaderboard/LeagueLeaderboardPinnedEntryView.h"
#include "game/league/leaderboard/LeagueLeaderboardScrollComponent.h"
#include "game/league/leaderboard/LeagueLeaderboardTabGroup.h"
#include "game/league/leaderboard/LeagueLeaderboardView.h"
#include "game/league/leaderboard/LeagueLeaderboardViewBase.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/social/SocialManager.h"
#include "support/AppTest.h"
#include "support/SocialAppTest.h"

using namespace vintral;

namespace {

constexpr auto Me = "me";

// Scores fall by one from row to row, so the order is already that of a board. Players(200, 60)
// makes "Knitter61" the player, with a score of 4940; with -1 nobody on the board is the player.
std::vector<BoardPlayer> Players(int count, int playerAt = -1) {
    std::vector<BoardPlayer> players;
    for (int index = 0; index < count; ++index) {
        players.push_back({.playerName = fmt::format("Knitter{}", index + 1),
                           .socialId = index == playerAt ? Me : fmt::format("sim{}", index),
                           .score = 5000 - index});
    }
    return players;
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& text : node.GetAllInChildren<ui::Text>()) texts.push_back(text->GetText());
    return texts;
}

class LeagueLeaderboardListTest : public AppTest {
protected:
    LeagueLeaderboardListTest() {
        const kit::Widget area = kit::Box(kit::LayerRoot(kit::Layer::Pages), {1000, 1200}, "area");
        list = LeagueLeaderboardScrollComponent::Build(area);
        // Lets the area be laid out before a test fills the list.
        Step();
    }

    bool Pinned(const Ref<LeagueLeaderboardPinnedEntryView>& view) const { return view->node.ActiveSelf(); }
    ui::ScrollView& View() const { return *list->scroller->node.Get<ui::ScrollView>(); }
    /// Whether the player's own row shows, where it is in sight.
    std::optional<bool> OwnRowShown() const {
        // Three answers: nothing when the row is out of sight, false when it is there but
        // see-through, and true when it is fully drawn. A test for true therefore also proves that
        // the row is in sight.
        const Ref<Node> row = list->scroller->ShownRow(list->PlayerIndex());
        if (!row) return std::nullopt;
        return row->Get<LeagueLeaderboardCellView>()->canvasGroup->alpha == 1;
    }
    /// Scrolls as a finger would, so that the list moves.
    void ScrollTo(int index) {
        // The movement takes 0.3 s and the wait 0.5 s, so the list has come to rest when this
        // returns.
        list->scroller->ScrollTo(index, 0.3f);
        Wait(0.5);
    }

    Ref<LeagueLeaderboardScrollComponent> list;
};

TEST_F(LeagueLeaderboardListTest, APlayerBeyondAFullBoardIsPinnedAtItsFootAsUnranked) {
    const BoardPlayer self{.playerName = "Me", .socialId = Me, .score = 3};
    struct Case {
        int rows;
        bool pinned;
    };
    // The limit lies between the two cases: with 999 rows the player beyond the board is not
    // pinned, with 1000 the copy appears and reads "1000+".
    for (const Case& test : {Case{999, false}, Case{1000, true}}) {
        list->Build(Me, Players(test.rows), self);
        Step(2);
        EXPECT_EQ(Pinned(list->bottomPinnedView), test.pinned) << test.rows;
        EXPECT_FALSE(Pinned(list->topPinnedView));
        EXPECT_EQ(View().Offset(), 0) << "a board without the player starts at the top";
    }
    const std::vector<std::string> texts = TextsOf(list->bottomPinnedView->node);
    EXPECT_NE(std::ranges::find(texts, "1000+"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "Me"), texts.end());
}

TEST_F(LeagueLeaderboardListTest, TheOwnRowIsCentredAndPinnedToTheEdgeWhileScrolledOutOfSight) {
    list->Build(Me, Players(200, 60), std::nullopt);
    Step(2);
    // Centred: the row's middle is the view's middle.
    const float height = ui::RectOf(list->scroller->node).Size().y;
    // The offset is the top of the view, so half its height leads to the middle. The row's middle
    // is its position plus half the size of the player's cell.
    EXPECT_NEAR(View().Offset() + height / 2, list->scroller->RowPosition(60) + list->playerCellSize / 2, 0.5f);
    EXPECT_EQ(OwnRowShown(), true);
    EXPECT_FALSE(Pinned(list->topPinnedView) || Pinned(list->bottomPinnedView));

    ScrollTo(150);
    // Row 60 now lies above the view, so the copy stands at the top edge. It shows the rank 61,
    // one more than the row's index.
    EXPECT_TRUE(Pinned(list->topPinnedView));
    EXPECT_FALSE(Pinned(list->bottomPinnedView));
    const std::vector<std::string> top = TextsOf(list->topPinnedView->node);
    EXPECT_NE(std::ranges::find(top, "61"), top.end());

    ScrollTo(0);
    EXPECT_FALSE(Pinned(list->topPinnedView));
    // From the top of the list the row lies below the view, and the copy changes edges.
    EXPECT_TRUE(Pinned(list->bottomPinnedView));
    // Coming back into sight, the row shows again in place of its copy.
    ScrollTo(58);
    EXPECT_FALSE(Pinned(list->topPinnedView) || Pinned(list->bottomPinnedView));
    EXPECT_EQ(OwnRowShown(), true);

    // A board of the player alone is never pinned; an empty one leaves the rows as they were.
    list->Build(Me, Players(1, 0), std::nullopt);
    Step(2);
    ScrollTo(0);
    EXPECT_FALSE(Pinned(list->topPinnedView) || Pinned(list->bottomPinnedView));
    list->Build(Me, {}, std::nullopt);
    Step(2);
    // The single row of the board before is still there, as an empty board does not clear the
    // list.
    EXPECT_EQ(list->scroller->Count(), 1);
}

TEST_F(LeagueLeaderboardListTest, ScrollButtonsShowWhileTheListMovesAndFadeAfterItStops) {
    list->Build(Me, Players(300), std::nullopt);
    Step(2);
    EXPECT_EQ(list->scrollToTopButton->alpha, 0);
    // The hidden buttons must not catch taps meant for the rows beneath them.
    EXPECT_FALSE(list->scrollToTopButton->blocksInput);
    list->ScrollToBottom();
    Wait(0.3);
    // The list is still moving at 0.3 s. By 0.8 s it has reached the bottom, where the offset
    // equals the range, and by 2.3 s the buttons have faded.
    EXPECT_EQ(list->scrollToTopButton->alpha, 1);
    EXPECT_TRUE(list->scrollToBottomButton->interactable);
    Wait(0.5);
    EXPECT_EQ(View().Offset(), View().Range());
    EXPECT_EQ(list->scrollToBottomButton->alpha, 1) << "they wait a second after the list stops";
    Wait(1.5);
    EXPECT_EQ(list->scrollToTopButton->alpha, 0);
    EXPECT_FALSE(list->scrollToBottomButton->interactable);
}

class LeagueLeaderboardViewTest : public AppTest {
protected:
    LeagueLeaderboardViewTest() {
        view = LeagueLeaderboardView::Build(kit::LayerRoot(kit::Layer::Pages));
        // Switched on here and given a step, so that the view is active and laid out before a test
        // raises an update.
        view->node.SetActive(true);
        Step();
    }

    static std::shared_ptr<BoardPlayer> Entry(std::string name, int score) {
        // The name serves as the id too, so the names in a test must differ for the entries to be
        // told apart.
        return std::make_shared<BoardPlayer>(BoardPlayer{.playerName = name, .socialId = name, .score = score});
    }

    /// The names of the list's rows in sight, in order.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        const Ref<ui::RecycledList> list = view->leagueLeaderboardScrollComponent->scroller;
        // Goes through all the indices but takes only the rows that are there; one out of sight
        // has no node. The tests use boards of a few entries, whose rows are all in sight.
        for (int index = 0; index < list->Count(); ++index) {
            if (const Ref<Node> row = list->ShownRow(index))
                names.push_back(row->GetInChildren<LeagueLeaderboardViewBase>()->nameText->PlainText());
        }
        return names;
    }

    // Asks the text's parent, as the timer is hidden together with what surrounds it.
    bool TimerShown() const { return view->timerText->node.Parent()->IsActive(); }

    Ref<LeagueLeaderboardView> view;
};

TEST_F(LeagueLeaderboardViewTest, ShowsTheChosenBoardsEntriesOfNoNegativeScoreWithTheTimeToItsReset) {
    auto container = std::make_shared<LeaderboardContainer>();
    // The reset time is in seconds, so the milliseconds are divided down.
    const int64_t now = DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    container->global = std::make_shared<LeaderboardRecords>(LeaderboardRecords{
        .next = now + 3 * 3600 + 90,
        .records = BoardList{Entry("Ada", 90), Entry("Bob", -1), Entry("<b>Grandmother of Purls</b>", 40)}});
    LeagueLeaderboardManager::OnLeaderboardUpdated.Raise(container);
    Step(2);
    // A name is shown whole as it is written, markup and all.
    const std::vector<std::string> names{"Ada", "<b>Grandmother of Purls</b>"};
    // Bob is left out for his score of -1.
    EXPECT_EQ(RowNames(), names);
    EXPECT_TRUE(TimerShown());
    // Of the 3 hours and 90 seconds, the half minute over is dropped. It also leaves room for the
    // test's own running time.
    EXPECT_EQ(view->timerText->GetText(), "3h 1m");
    // Without a local board the Local tab shows the global one; with one, its own entries.
    view->leagueLeaderboardTabGroup->Select(true);
    Step(2);
    EXPECT_EQ(RowNames(), names);
    container->local = std::make_shared<LeaderboardRecords>(LeaderboardRecords{.records = BoardList{Entry("Di", 7)}});
    LeagueLeaderboardManager::OnLeaderboardUpdated.Raise(container);
    Step(2);
    // The local board now has an entry, so the tab no longer falls back on the global one.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Di"}));

    // A reset time that has passed reads 0s; none hides the timer.
    container->global->next = now - 5;
    LeagueLeaderboardManager::OnLeaderboardUpdated.Raise(container);
    // The Local tab is still chosen, yet the timer follows the reset time changed in the global
    // board.
    EXPECT_EQ(view->timerText->GetText(), "0s");
    container->global->next = 0;
    LeagueLeaderboardManager::OnLeaderboardUpdated.Raise(container);
    EXPECT_FALSE(TimerShown());
}

/// A row whose entry's picture the social client can read: the social manager started on the embedded backend.
class LeagueLeaderboardRowTest : public SocialAppTest {
protected:
    LeagueLeaderboardRowTest() {
        Node::Create("remote").Add<RemoteManager>();
        Node::Create("badges").Add<BadgeManager>(CollectionSystem::CollectionBadgeRegistrySO::Shipped());
        Node::Create("social").Add<SocialManager>();
        // Waits until the social manager is ready, since binding a row reads the entry's picture
        // through it.
        Settle([] { return SocialManager::Instance()->IsInitialized(); });
    }
};

TEST_F(LeagueLeaderboardRowTest, TheNameMovesAsideForTheBadgeBesideThePicture) {
    const kit::Widget area = kit::Box(kit::LayerRoot(kit::Layer::Pages), {1000, 150}, "area");
    const Ref<LeagueLeaderboardViewBase> row = LeagueLeaderboardViewBase::Build(area, false, false);
    const auto entry = [](const char* picture) {
        return BoardPlayer{.playerName = "Grandmother", .socialId = "sim1", .profilePicture = picture, .score = 40};
    };
    const BoardPlayer plain = entry(R"({"avatarId":2,"frameId":0,"badgeId":null})");
    const BoardPlayer badged = entry(R"({"avatarId":2,"frameId":0,"badgeId":"voyage_gold"})");
    // Measured in the row's own space, so that the places before and after binding can be
    // compared.
    const auto names = [&] { return ui::RectOf(row->usernameContainer).BoundsIn(row->node); };

    row->Bind(plain, 4, false);
    Step();
    ASSERT_FALSE(row->playerBadgeObject->ActiveSelf());
    const Rect alone = names();
    row->Bind(badged, 4, false);
    Step();
    ASSERT_TRUE(row->playerBadgeObject->ActiveSelf());
    EXPECT_EQ(row->avatarFrameComponent->badgeImage->sprite,
              CollectionSystem::CollectionBadgeRegistrySO::Shipped().GetBadgeSprite("voyage_gold"));
    const Rect aside = names();
    // Only the left edge moves, by 150, so the name loses that much width. The right edge stays,
    // and the score keeps its place.
    EXPECT_FLOAT_EQ(aside.min.x, alone.min.x + 150);
    EXPECT_FLOAT_EQ(aside.max.x, alone.max.x);
    const Rect badge = ui::RectOf(*row->playerBadgeObject).BoundsIn(row->node);
    // The badge has to fit between the picture and the name without touching either.
    EXPECT_LE(badge.max.x, aside.min.x);
    EXPECT_GE(badge.min.x, ui::RectOf(row->avatarFrameComponent->node).BoundsIn(row->node).max.x);
    // A row that the list binds to another entry forgets the badge and puts the name back.
    row->Bind(plain, 5, false);
    Step();
    EXPECT_FALSE(row->playerBadgeObject->ActiveSelf());
    // Rows are reused for other entries, so what the badge changed must be undone by the next
    // bind.
    EXPECT_FLOAT_EQ(names().min.x, alone.min.x);
}

TEST_F(LeagueLeaderboardRowTest, EveryShippedNameReadsAtTheSmallestSizeBesideABadge) {
    const kit::Widget area = kit::Box(kit::LayerRoot(kit::Layer::Pages), {1048, 150}, "area");
    const Ref<LeagueLeaderboardViewBase> row = LeagueLeaderboardViewBase::Build(area, false, false);
    // A name drawn twice on a board gets two digits.
    for (const std::string& line : engine::Split(*Paths::ReadFile(Paths::Asset("config/username_list.txt")), '\n')) {
        // Blank lines, such as one after the last line break, are not names.
        if (engine::Trim(line).empty()) continue;
        const std::string name = std::string(engine::Trim(line)) + "57";
        row->Bind({.playerName = name,
                   .socialId = "sim1",
                   .profilePicture = R"({"avatarId":2,"frameId":0,"badgeId":"voyage_gold"})",
                   .score = 12345},
                  4, false);
        Step();
        // Without the badge the name would have more room and the checks below would prove less.
        ASSERT_TRUE(row->playerBadgeObject->ActiveSelf());
        EXPECT_GE(row->nameText->Layout().fontSize, kit::SmallestSize) << name;
        const Rect words = ui::RectOf(row->nameText->node).BoundsIn(row->node);
        // The score's shield stands out over its pill's end.
        Node& score = *row->scoreText->node.Parent();
        // Starts from the pill and moves left to whichever of its parts reaches out furthest, so
        // the name is held clear of them all.
        float scoreStart = ui::RectOf(score).BoundsIn(row->node).min.x;
        for (Node* part : score.Children()) {
            scoreStart = std::min(scoreStart, ui::RectOf(*part).BoundsIn(row->node).min.x);
        }
        EXPECT_LE(words.max.x, scoreStart) << name;
        EXPECT_GE(row->scoreText->Layout().fontSize, kit::SmallestSize);
        EXPECT_GE(words.min.x, ui::RectOf(*row->playerBadgeObject).BoundsIn(row->node).max.x) << name;
    }
}

// A row shows the player's whole name where it has the room, however long the name; a name too wide for its place even
// at the smallest size is cut there and ends in "..", rather than shrinking past it.
TEST_F(LeagueLeaderboardRowTest, ANameIsWholeWhereItFitsAndElseCutAtTheSmallestSize) {
    const kit::Widget area = kit::Box(kit::LayerRoot(kit::Layer::Pages), {1048, 150}, "area");
    const Ref<LeagueLeaderboardViewBase> row = LeagueLeaderboardViewBase::Build(area, false, false);
    // The glyph of a full stop in the letters' face, by which a cut name is known below.
    const uint32_t dot = FontFace::Letters().Shape(U".").at(0).glyph;
    const struct {
        std::string name;
        // Put into the picture's JSON as it stands, so a badge's name carries its own quotes and
        // null has none.
        const char* badge;
        bool whole;
    } cases[] = {
        {"Cardigan_Queen7", "null", true},
        {"Purl_Two_Together_20", "null", true},
        {std::string(20, 'W'), "null", false},
        {"Cardigan_Queen7", "\"voyage_gold\"", false},
        {std::string(20, 'M'), "\"voyage_gold\"", false},
    };
    // The badge alone decides for "Cardigan_Queen7": the name is whole without it and cut beside
    // it. Twenty W's are too wide even without a badge.
    for (const auto& c : cases) {
        row->Bind({.playerName = c.name,
                   .socialId = "sim1",
                   .profilePicture = fmt::format(R"({{"avatarId":2,"frameId":0,"badgeId":{}}})", c.badge),
                   .score = 12345},
                  4, false);
        Step();
        const std::string which = c.name + " " + c.badge;
        // The text keeps the full name; only the drawn layout is cut.
        EXPECT_EQ(row->nameText->GetText(), c.name) << which;
        const TextLayout& drawn = row->nameText->Layout();
        EXPECT_GE(drawn.fontSize, kit::SmallestSize) << which;
        // The thousandth on top allows for rounding in the widths.
        EXPECT_LE(drawn.size.x, row->nameText->Transform().Width() * 1.001f) << which;
        // Both of the last glyphs must be full stops. No name here ends in one, so a whole name
        // cannot pass for a cut one.
        const bool cut = drawn.glyphs.size() >= 2 && drawn.glyphs.back().glyph == dot &&
                         drawn.glyphs[drawn.glyphs.size() - 2].glyph == dot;
        EXPECT_EQ(cut, !c.whole) << which;
        if (c.whole) {
            // One glyph for each character, 15 for "Cardigan_Queen7", so nothing was dropped
            // without the dots.
            EXPECT_EQ(drawn.glyphs.size(), c.name.size()) << which;
        }
    }
}

}  // namespace
