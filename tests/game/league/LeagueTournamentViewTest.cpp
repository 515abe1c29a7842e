/*
 * Drives the league tournament screen's parts through short scripted runs: a test builds a board,
 * a bar or the whole view under one shared layer, feeds it made-up players or reward cards, and
 * lets time pass with Step and Wait before it reads the nodes back. The board tests hand over the
 * final standings together with an earlier rank, so that the climb between the two can be watched
 * while it runs, after it ends and when it is cut short. Layout tests compare world rectangles
 * rather than pictures. The remaining tests check the reward summing, the zone arithmetic, the row
 * clicks and the two progress animations.
 */
#include <functional>
#include <map>

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/kit/Kit.h"
#include "game/league/view/LPCollectionAnimation.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/league/view/TournamentBoard.h"
#include "game/league/view/TournamentProgressBar.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/pages/OwnProfilePagePopup.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Cards = std::vector<LeagueRemoteConfig::Card>;

class LeagueTournamentViewTest : public AppTest {
protected:
    // Set by a member initializer, which runs after the AppTest base is constructed, so whatever
    // the base constructor sets up is there by then.
    Node& layer = kit::LayerRoot(kit::Layer::Screens);

    // Players come out already ranked, since the score falls by one per place: 999 for the first,
    // 998 for the second. The place `ownAt` counts from 1 and gets the id "me", the same id the
    // tests pass to Open; an `ownAt` of 0 matches no place and gives a board without the player.
    static std::vector<BoardPlayer> Board(int count, int ownAt) {
        std::vector<BoardPlayer> players;
        for (int i = 1; i <= count; ++i) {
            players.push_back({.playerName = fmt::format("Knitter{}", i),
                               .socialId = i == ownAt ? "me" : fmt::format("p{}", i),
                               .score = 1000 - i});
        }
        return players;
    }

    /// A node's own rectangle, and with `drawn` the rectangles of all it shows beneath it: a pill's icon stands out
    /// over its end.
    static Rect Bounds(Node& node, bool drawn = true) {
        // The rectangle starts inside out, so the first corner replaces both ends. The upper end
        // needs lowest(), because min() of a float is the smallest positive value and would hide
        // negative coordinates.
        Rect rect{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
        for (const Vec3& corner : ui::RectOf(node).WorldCorners()) {
            rect.min = {std::min(rect.min.x, corner.x), std::min(rect.min.y, corner.y)};
            rect.max = {std::max(rect.max.x, corner.x), std::max(rect.max.y, corner.y)};
        }
        // Without `drawn` the children are left out, which matters where a container's children
        // reach past its own edge.
        if (!drawn) return rect;
        for (Node* child : node.Children()) {
            // Hidden children add nothing, but the node passed in is measured even when it is
            // itself inactive.
            if (!child->IsActive()) continue;
            const Rect inner = Bounds(*child);
            rect.min = {std::min(rect.min.x, inner.min.x), std::min(rect.min.y, inner.min.y)};
            rect.max = {std::max(rect.max.x, inner.max.x), std::max(rect.max.y, inner.max.y)};
        }
        return rect;
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    static bool Overlap(const Rect& one, const Rect& other) {
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
    }
    // Measures both nodes with all they show, so a child that sticks out of its parent counts as
    // well.
    static bool Overlap(Node& a, Node& b) { return Overlap(Bounds(a), Bounds(b)); }

    /// Each row's shown rank and whether it is the player's.
    static std::vector<std::pair<int, bool>> Rows(const TournamentViewLeaderboardManager& board) {
        // The order is that of Entries(), so index 11 is the twelfth row; the rank beside it is
        // the one the row itself holds, which lets a test catch the two disagreeing.
        std::vector<std::pair<int, bool>> rows;
        for (const auto& row : board.Entries()) rows.emplace_back(row->CachedRank(), row->CachedIsSelf());
        return rows;
    }
};

// Goods of type 0 and 1 end in one coin line: 100 + 100 from the cards and 200 from the rank make
// 400. The expected order is the cards' other goods, the coins, the chest's goods and last the
// league points.
TEST_F(LeagueTournamentViewTest, RewardScreenSumsTheGoodsAndFoldsTheCoins) {
    RemoteManager& remote = Node::Create("remote").Add<RemoteManager>();
    const Cards cards{{.id = 0, .rewardGoodType = 0, .rewardAmount = 100},
                      {.id = 1, .rewardGoodType = 0, .rewardAmount = 100},
                      {.id = 2, .rewardGoodType = 7, .rewardAmount = 2},
                      {.id = 3, .rewardGoodType = 99, .rewardAmount = 3, .coinEquivalent = 150}};
    LeagueRewardEntry rank{.lpReward = 50, .otherRewards = {{{1, 200, 0}}}, .chestRewards = {{{9, 1, 0}}}};
    using Item = std::tuple<bool, int, int, int>;
    // Builds the list afresh on each call, so the same cards and rank can be read before and after
    // the remote flag changes. For league points the second slot holds the points and the amount
    // stays 0.
    const auto items = [&] {
        std::vector<Item> shown;
        for (const auto& item : LeagueTournamentView::BuildCombinedDisplayItems(&cards, &rank)) {
            shown.emplace_back(item.isLp, item.isLp ? item.lpAmount : item.goodType, item.amount, item.coinEquivalent);
        }
        return shown;
    };
    // Without the fallback the unknown good keeps a line of its own.
    EXPECT_EQ(items(),
              (std::vector<Item>{
                  {false, 7, 2, 0}, {false, 99, 3, 150}, {false, 0, 400, 0}, {false, 9, 1, 0}, {true, 50, 0, 0}}));
    remote.coinEquivalentFallbackEnabled = true;
    EXPECT_EQ(items(), (std::vector<Item>{{false, 7, 2, 0}, {false, 0, 550, 150}, {false, 9, 1, 0}, {true, 50, 0, 0}}));

    // Assigning a fresh entry also empties the other rewards and the chest. A null card list and
    // zero points must then give no line at all, not a line with a zero.
    rank = {.lpReward = 0};
    EXPECT_TRUE(LeagueTournamentView::BuildCombinedDisplayItems(nullptr, &rank).empty());
}

// The first number is the last promoted rank and the second the last rank above the demotion zone,
// with -1 for no such zone. For 30 rows, 20% promotes 6, and 15% is 4.5, which rounds to the even
// 4, so demotion begins after rank 26. Likewise 2.5 becomes 2 and 3.5 becomes 4.
TEST_F(LeagueTournamentViewTest, ZonesRoundHalvesToEvenAndNeverOverlap) {
    struct Case {
        int rows, promotion, demotion, explicitRank;
        std::pair<int, int> zones;
    };
    // The later cases are the edges. At 80% and 50% of 10 rows demotion would begin after rank 5,
    // but is held back to 8, where promotion ends. An explicit rank replaces the promotion
    // percentage and drops the demotion zone, and one beyond the list, 30 of 20, is cut to the
    // number of rows.
    for (const Case& test : std::vector<Case>{{30, 20, 15, -1, {6, 26}},
                                              {10, 25, 0, -1, {2, -1}},
                                              {10, 35, 0, -1, {4, -1}},
                                              {10, 80, 50, -1, {8, 8}},
                                              {10, 0, 100, -1, {-1, 0}},
                                              {20, 20, 20, 3, {3, -1}},
                                              {20, 0, 0, 30, {20, -1}},
                                              {20, 0, 0, -1, {-1, -1}}}) {
        EXPECT_EQ(TournamentViewLeaderboardManager::ZoneBoundaries(test.rows, test.promotion, test.demotion,
                                                                   test.explicitRank),
                  test.zones)
            << test.rows << " rows, " << test.promotion << "% and " << test.demotion << "%";
    }
}

// The standings put the player fourth, yet the board first shows them at the earlier rank 12.
// Until the climb ends the fourth row therefore belongs to somebody else.
TEST_F(LeagueTournamentViewTest, BoardMovesAClimberUpAndPinsNoRowWithoutThePlayer) {
    const Ref<TournamentViewLeaderboardManager> board = TournamentViewLeaderboardManager::Build(layer, {1000, 1000});
    board->Open(Board(20, 4), "me", 1, 12, nullptr, {}, 20, 0, -1);
    Step();
    EXPECT_EQ(board->SelfRank(), 12);
    EXPECT_EQ(Rows(*board)[11], std::pair(12, true));
    EXPECT_EQ(Rows(*board)[3], std::pair(4, false));
    // The climb begins after a pause, so this wait must reach into the motion and the next one
    // past its end.
    Wait(0.6);
    EXPECT_TRUE(board->IsAnimating());
    Wait(2);
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_EQ(board->SelfRank(), 4);
    const auto rows = Rows(*board);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rows[i], std::pair(i + 1, i == 3)) << i;
    // The rows the player passed have each moved down one place, so p5 is back at rank 5.
    EXPECT_EQ(board->Entries()[4]->CachedBoardPlayer()->socialId, "p5");

    // A board without the player: no row is the player's, and the list starts at the top.
    board->ClearEntries();
    // The earlier rank 12 is still passed in, and must be ignored when no player carries the id.
    board->Open(Board(20, 0), "me", 1, 12, nullptr, {}, 20, 0, -1);
    Wait(1);
    EXPECT_EQ(board->SelfRank(), 0);
    EXPECT_TRUE(std::ranges::none_of(Rows(*board), [](const auto& row) { return row.second; }));
    EXPECT_EQ(board->scrollRect->Position(), 1);
}

// Each case runs one climb step by step and checks two things at every step: that nothing changes
// speed abruptly, and that the rows in the list stay apart. The final order, arrows and zone
// marker are checked once the motion is over.
TEST_F(LeagueTournamentViewTest, AClimbGlidesACopyOverRowsThatNeitherJumpNorOverlap) {
    struct Case {
        const char* what;
        int from, to, explicitRank, demotionPercent = 0;
    };
    // The cases differ in how the climb meets the zone marker: no marker, one crossed on the way,
    // one right below the landing place, a demotion marker crossed from beneath, and the full
    // length of the list.
    for (const Case& test : std::vector<Case>{{"within the list", 12, 4, -1},
                                              {"into the promotion zone", 12, 4, 6},
                                              {"onto the zone's last place", 12, 6, 6},
                                              {"out of the demotion zone", 19, 10, -1, 20},
                                              {"from the foot to the top", 20, 1, -1}}) {
        SCOPED_TRACE(test.what);
        const Ref<TournamentViewLeaderboardManager> board =
            TournamentViewLeaderboardManager::Build(layer, {1000, 1000});
        // The promotion percentage is 0 here, so a marker comes only from the explicit rank or
        // from the demotion percentage.
        board->Open(Board(20, test.to), "me", 1, test.from, nullptr, {}, 0, test.demotionPercent, test.explicitRank);
        // Looks the row up anew on each call, because the player's rank changes from `from` to
        // `to` during the test. Ranks count from 1 and entries from 0.
        const auto ownRow = [&] { return board->Entries()[board->SelfRank() - 1]; };
        // Where each row stands, by the player it shows (the player's own by its copy while that moves), and the
        // zone's marker while it is wholly shown.
        const auto places = [&] {
            std::map<std::string, float> shown;
            for (const auto& row : board->Entries()) {
                if (row->node.IsActive())
                    shown[row->CachedBoardPlayer()->socialId] = Bounds(row->node, false).Center().y;
            }
            // Written after the rows, so the moving copy's place wins over any row of the
            // player's.
            if (const auto copy = board->ActiveRankChangeOverlay()) shown["me"] = Bounds(copy->node, false).Center().y;
            for (Node* child : board->contentParent->Children()) {
                if (child->Get<ZoneSeparatorView>() && child->LocalScale().y > 0.999f) {
                    shown["zone"] = Bounds(*child, false).Center().y;
                }
            }
            return shown;
        };
        // Ends before the climb starts, so that the first positions are those of the list at rest
        // and the very first moving step is compared as well.
        Wait(0.45);
        std::map<std::string, float> before = places();
        std::map<std::string, float> lastStep;
        bool started = false;
        // The loop ends when a climb has started and finished; the limit of 120 steps keeps a
        // climb that does not start or end from hanging the test.
        for (int step = 0; step < 120 && (!started || board->IsAnimating()); ++step) {
            Step();
            // Runs once, on the first moving step: the copy takes over the old rank and the
            // player's look, while the real row is hidden so that the player is not shown twice.
            if (board->IsAnimating() && !started) {
                started = true;
                ASSERT_TRUE(board->ActiveRankChangeOverlay());
                EXPECT_EQ(board->ActiveRankChangeOverlay()->CachedRank(), test.from);
                EXPECT_TRUE(board->ActiveRankChangeOverlay()->CachedIsSelf());
                EXPECT_EQ(board->ActiveSpacerFrom()->name, "SpacerFrom");
                EXPECT_EQ(board->ActiveSpacerTo()->name, "SpacerTo");
                EXPECT_FALSE(ownRow()->node.IsActive());
            }
            const std::map<std::string, float> now = places();
            std::map<std::string, float> moved;
            for (const auto& [who, y] : now) {
                // Something that has just appeared has no earlier place to measure from. As
                // `lastStep` is replaced at each step too, a marker that folds away and returns is
                // compared again only from its third step in view.
                if (!before.contains(who)) continue;
                moved[who] = y - before[who];
                // Smooth motion changes its speed little from one step to the next; a jump changes it at once.
                if (lastStep.contains(who)) {
                    // Compares two successive moves, not two places: moving 30 and then 35 passes,
                    // while standing still and then moving 30 fails.
                    EXPECT_NEAR(moved[who], lastStep[who], 10) << who << " at step " << step;
                }
            }
            lastStep = moved;
            before = now;

            std::vector<Rect> stack;
            for (Node* child : board->contentParent->Children()) {
                // Spacers only hold room open in the list, so they may lie where a row is passing.
                if (!child->IsActive() || child->name.starts_with("Spacer")) continue;
                // A row's tile, which its landing bounce swells into the row's own gaps.
                const auto row = child->Get<TournamentLeaderboardEntryView>();
                stack.push_back(Bounds(row ? *row->rowImage : *child, false));
            }
            // World y grows upwards, so the negated top edge sorts from the highest place to the
            // lowest. Each top must then lie at or under the bottom of the one before, give or
            // take rounding.
            std::ranges::sort(stack, {}, [](const Rect& place) { return -place.max.y; });
            for (size_t i = 1; i < stack.size(); ++i) {
                EXPECT_LE(stack[i].max.y, stack[i - 1].min.y + 0.01f) << i;
            }
        }
        // Without a climb the checks of the first moving step would have been passed over
        // silently.
        ASSERT_TRUE(started);
        EXPECT_FALSE(board->IsAnimating());
        EXPECT_FALSE(board->ActiveRankChangeOverlay());
        EXPECT_FALSE(board->ActiveSpacerFrom());
        EXPECT_FALSE(board->ActiveSpacerTo());
        EXPECT_TRUE(ownRow()->node.IsActive());
        EXPECT_EQ(board->SelfRank(), test.to);
        for (int rank = 1; rank <= 20; ++rank) {
            const auto& row = board->Entries()[rank - 1];
            EXPECT_EQ(row->CachedRank(), rank);
            EXPECT_EQ(row->CachedIsSelf(), rank == test.to) << rank;
            // An explicit rank of 6 gives arrows to ranks 1 to 6; the -1 of the other cases gives
            // none.
            EXPECT_EQ(row->promotionArrow->ActiveSelf(), rank <= test.explicitRank) << rank;
        }
        int separators = 0;
        for (Node* child : board->contentParent->Children()) separators += child->Get<ZoneSeparatorView>() ? 1 : 0;
        EXPECT_EQ(separators, test.explicitRank > 0 || test.demotionPercent > 0 ? 1 : 0);
        // The marker must follow its zone's last row directly and be unfolded to full height. A
        // freshly built one supplies that height; its width of 100 plays no part. A failed ASSERT
        // leaves only this lambda, not the test.
        const auto marks = [&](const Ref<ZoneSeparatorView>& separator, int afterRank) {
            ASSERT_TRUE(separator);
            EXPECT_EQ(separator->node.SiblingIndex(), board->Entries()[afterRank - 1]->node.SiblingIndex() + 1);
            EXPECT_EQ(separator->node.LocalScale().y, 1);
            EXPECT_FLOAT_EQ(ui::RectOf(separator->node).Size().y,
                            ui::RectOf(ZoneSeparatorView::Build(layer, 100, separator->Type)->node).Size().y);
        };
        if (test.explicitRank > 0) marks(board->PromotionSeparator(), test.explicitRank);
        // For 20% of 20 rows this is 20 - 4, so the marker follows rank 16.
        if (test.demotionPercent > 0) marks(board->DemotionSeparator(), 20 - 20 * test.demotionPercent / 100);
        // All cases share one layer, so each board is removed before the next is built.
        board->node.DestroyNow();
    }
}

// Hiding the board is the interruption: the climb must undo its temporary nodes and changes
// without reaching its normal end.
TEST_F(LeagueTournamentViewTest, ClosingTheBoardMidClimbLeavesNoCopyOrSpacer) {
    const Ref<TournamentViewLeaderboardManager> board = TournamentViewLeaderboardManager::Build(layer, {1000, 1000});
    board->Open(Board(20, 4), "me", 1, 12, nullptr, {}, 20, 0, -1);
    Wait(1);
    ASSERT_TRUE(board->IsAnimating());
    board->node.SetActive(false);
    Step();
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_FALSE(board->ActiveRankChangeOverlay());
    EXPECT_FALSE(board->ActiveSpacerFrom());
    EXPECT_FALSE(board->ActiveSpacerTo());
    // The list must accept scrolling again even though the climb did not finish.
    EXPECT_TRUE(board->scrollRect->IsEnabled());
    for (Node* child : board->contentParent->Children()) EXPECT_EQ(child->name.find("Spacer"), std::string::npos);
    // The zone's marker, folding as the climb passed it, is whole again where it was; the player's row is back.
    const float markerHeight =
        ui::RectOf(ZoneSeparatorView::Build(layer, 100, ZoneSeparatorView::ZoneType::Promotion)->node).Size().y;
    std::vector<Node*> markers;
    for (Node* child : board->contentParent->Children()) {
        // A node marked for destruction can still be listed among the children, so doomed markers
        // are left out of the count.
        if (child->Get<ZoneSeparatorView>() && !child->IsDoomed()) markers.push_back(child);
    }
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(ui::RectOf(*markers[0]).Size().y, markerHeight);
    EXPECT_EQ(markers[0]->SiblingIndex(), board->Entries()[3]->node.SiblingIndex() + 1);
    // Entry 11 is rank 12, where the climb set out. ActiveSelf reads the row's own switch, since
    // the board above it is still turned off.
    EXPECT_TRUE(board->Entries()[11]->node.ActiveSelf());

    // A new board while one climbs starts afresh.
    board->node.SetActive(true);
    board->Open(Board(20, 4), "me", 1, 12, nullptr, {}, 20, 0, -1);
    Wait(1);
    board->ClearEntries();
    // The new standings have the player at rank 8 both before and after, so nothing should move.
    // The long wait gives anything left of the old climb time to disturb the rows.
    board->Open(Board(20, 8), "me", 1, 8, nullptr, {}, 20, 0, -1);
    Wait(3);
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_EQ(board->SelfRank(), 8);
    EXPECT_EQ(Rows(*board)[7], std::pair(8, true));
}

// One row is refilled with each name in turn, and its text and prizes are measured after a step
// has let the layout settle.
TEST_F(LeagueTournamentViewTest, ARowKeepsItsPrizesClearOfTheNameAndTheScore) {
    const Ref<LeagueTournamentView> view = LeagueTournamentView::Build(layer);
    view->node.SetActive(true);
    TournamentViewLeaderboardManager& board = *view->leaderboardManager;
    board.Open(Board(1, 1), "me", 1, 1, nullptr, {}, 0, 0, -1);
    Step();
    // The first rank pays the most: league points, coins and a chest of three goods.
    const LeagueRewardEntry first{
        .lpReward = 60,
        .otherRewards = {{{.goodType = 0, .amount = 300}}},
        .chestRewards = {
            {{.goodType = 7, .amount = 3}, {.goodType = 9, .amount = 3}, {.goodType = 10, .amount = 3600}}}};
    TournamentLeaderboardEntryView& row = *board.Entries().front();
    // The board's players are named from the shipped list, a name drawn twice with two digits after it: cut to nine
    // letters, each still reads at the kit's smallest size.
    std::vector<std::string> names{"Player_92062"};
    for (const std::string& name : engine::Split(*Paths::ReadFile(Paths::Asset("config/username_list.txt")), '\n')) {
        if (!engine::Trim(name).empty()) names.push_back(std::string(engine::Trim(name)) + "57");
    }
    for (const std::string& name : names) {
        const BoardPlayer player{.playerName = name, .socialId = "me", .score = 12345};
        row.SetData(&player, 1, true, &first);
        Step();
        const std::vector<Node*> prizes = row.rewardsContainer->Children();
        // Points, coins and the chest make one prize each; the chest's three goods do not count
        // singly.
        ASSERT_EQ(prizes.size(), 3u);
        // The score is measured by its parent, so whatever stands beside the number is kept clear
        // of the prizes too.
        for (Node* words : {&row.userNameText->node, row.scoreText->node.Parent()}) {
            for (Node* prize : prizes) EXPECT_FALSE(Overlap(*words, *prize)) << name << ": " << prize->name;
        }
        EXPECT_FALSE(Overlap(row.userNameText->node, row.avatarFrameComponent->node)) << name;
        // Long names may be shrunk to fit, but not below the smallest readable size.
        EXPECT_GE(row.userNameText->Layout().fontSize, kit::SmallestSize) << name;
    }
    for (Node* prize : row.rewardsContainer->Children()) {
        EXPECT_LE(Bounds(*prize).max.x, Bounds(row.node).max.x) << prize->name;
        EXPECT_FALSE(Overlap(*prize, row.crownImage->node)) << prize->name;
    }
}

TEST_F(LeagueTournamentViewTest, AllStarsBarsStandClearOfEachOtherAndTheTitle) {
    const Ref<LeagueTournamentView> view = LeagueTournamentView::Build(layer);
    view->node.SetActive(true);
    // The streak bar and the curtains are switched on by hand, so that the fullest layout is the
    // one measured.
    view->streakMultiplierBarRoot->SetActive(true);
    view->allStarsCurtainRoot->SetActive(true);
    const Cards cards{{.id = 0, .targetTokenCount = 10, .rewardGoodType = 0, .rewardAmount = 80}};
    view->progressBarController->SetProgressImmediate(0, 1, cards);
    Step();
    // The bar's felt stands clear of the progress track, the prize's icon, the countdown and its clock.
    const Rect streak = Bounds(*view->streakMultiplierBarRoot, false);
    const Rect track = Bounds(view->progressBarController->progressBarFillImage->node, false);
    const std::vector<Node*> prize = view->progressBarController->rewardIconContainer->Children();
    ASSERT_EQ(prize.size(), 1u);
    const Rect board = Bounds(*view->leaderboardManager->node.Parent(), false);
    EXPECT_FALSE(Overlap(streak, track));
    EXPECT_FALSE(Overlap(streak, Bounds(*prize[0], false)));
    // This one includes the children, as the clock stands beside the text and may reach past the
    // parent's own rectangle.
    EXPECT_FALSE(Overlap(streak, Bounds(*view->timerText->node.Parent())));
    EXPECT_FALSE(Overlap(board, track));
    EXPECT_FALSE(Overlap(board, Bounds(*prize[0], false)));
    // The curtains slide behind the title's ribbon, which keeps its words in front.
    Node& title = *view->titleText->node.Parent();
    // Sibling order only compares nodes under one parent, hence the ASSERT first. A lower index is
    // drawn earlier and so lies behind.
    ASSERT_EQ(view->allStarsCurtainRoot->Parent(), title.Parent());
    EXPECT_LT(view->allStarsCurtainRoot->SiblingIndex(), title.SiblingIndex());
}

TEST_F(LeagueTournamentViewTest, ARowOpensTheOwnPageOrTheOtherPlayers) {
    PopUpManager::Build(layer);
    // Built before the board on purpose: the page starts lower in the layer, so the order checked
    // at the end shows that opening it brings it forward.
    const Ref<ProfilePopUps> popups = ProfilePopUps::Build(layer);
    const Ref<TournamentViewLeaderboardManager> board = TournamentViewLeaderboardManager::Build(layer, {1000, 1000});
    board->Open(Board(5, 2), "me", 1, 2, nullptr, {}, 5, 0, -1);
    Wait(1);
    const auto& rows = board->Entries();
    ASSERT_TRUE(rows[1]->CachedIsSelf());

    // Another player's row asks for that player's record, which the offline client cannot give.
    rows[2]->profileButton->onClick.Raise();
    Step();
    EXPECT_TRUE(WasLogged("[OtherPlayerProfilePagePopup] Failed to load profile"));
    EXPECT_FALSE(popups->ownProfilePagePopup->IsOpen());

    rows[1]->profileButton->onClick.Raise();
    Step();
    EXPECT_TRUE(popups->ownProfilePagePopup->IsOpen());
    // The page was built before the board, and still comes over it.
    EXPECT_GT(popups->ownProfilePagePopup->node.SiblingIndex(), board->node.SiblingIndex());
    EXPECT_GT(popups->ownProfilePagePopup->Background()->node.SiblingIndex(), board->node.SiblingIndex());
}

// Each card counts its tokens from zero. Going from 3 on card 0 to 4 on card 2 fills 3/5 to 5/5,
// then 0/10 to 10/10, then 0/20 to 4/20, which leaves the bar at 4 / 20 = 0.2.
TEST_F(LeagueTournamentViewTest, ProgressBarCatchesUpCardByCard) {
    const Ref<TournamentProgressBarController> bar = TournamentProgressBarController::Build(layer, {});
    const Cards cards{{.id = 0, .targetTokenCount = 5, .rewardGoodType = 0, .rewardAmount = 10},
                      {.id = 1, .targetTokenCount = 10, .rewardGoodType = 7, .rewardAmount = 1},
                      {.id = 2, .targetTokenCount = 20, .rewardGoodType = 8, .rewardAmount = 2}};
    bar->SetProgressImmediate(0, 3, cards);
    EXPECT_EQ(bar->progressBarText->GetText(), "3/5");
    bool done = false;
    bar->PlayCatchUpSequence(0, 3, 2, 4, cards, [&done] { done = true; });
    std::vector<std::string> texts;
    for (int step = 0; step < 400 && !done; ++step) {
        Step();
        // Notes a text only when it changes, so the list holds the distinct stages and not one
        // entry per step. The checks below ask whether a stage appeared, not in which order.
        if (texts.empty() || texts.back() != bar->progressBarText->GetText()) {
            texts.push_back(bar->progressBarText->GetText());
        }
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(texts.back(), "4/20");
    EXPECT_NE(std::ranges::find(texts, "5/5"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "0/10"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "10/10"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "0/20"), texts.end());
    EXPECT_FLOAT_EQ(bar->progressBarFillImage->Value(), 0.2f);
    EXPECT_EQ(bar->rewardIconContainer->Children().size(), 1u);

    // Past the last card the bar is full, with no prize.
    bar->PlayCatchUpSequence(2, 4, 3, 0, cards, {});
    Wait(2);
    EXPECT_EQ(bar->progressBarText->GetText(), "All Completed");
    EXPECT_TRUE(bar->rewardIconContainer->Children().empty());
}

}  // namespace

namespace {

TEST_F(LeagueTournamentViewTest, PointsFlyIntoTheBarAndTheBarStopsAtItsGoal) {
    const Ref<LeagueTournamentView> view = LeagueTournamentView::Build(layer);
    view->node.SetActive(true);
    LPCollectionAnimationComponent& points = *view->lpCollectionAnimationComponent;
    bool done = false;
    // Starts at 40, gains 30 and has a goal of 50: the sum of 70 is cut to the goal in both the
    // text and the bar.
    points.PlaySequence(40, 30, 50, view->node, [&done] { done = true; });
    EXPECT_EQ(points.lpProgressText->GetText(), "40 / 50");
    Wait(1.9);
    EXPECT_FALSE(done);
    Wait(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(points.lpProgressText->GetText(), "50 / 50");
    EXPECT_FLOAT_EQ(points.lpProgressBarImage->Value(), 1);

    done = false;
    // A goal of 0 means there is none, so the plain total is shown in place of the bar's text and
    // nothing is cut: 500 + 25 = 525.
    points.PlaySequence(500, 25, 0, view->node, [&done] { done = true; });
    EXPECT_TRUE(points.totalProgressObject->ActiveSelf());
    Wait(4);
    EXPECT_TRUE(done);
    EXPECT_EQ(points.totalProgressText->GetText(), "525");
}

}  // namespace
