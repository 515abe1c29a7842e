/*
 * Builds league popups and a crown animation in a live scene and checks what they show, while the
 * reward lookups are checked on plain data. The fixture supplies a screen layer as parent, and the
 * tests drive each view through its own calls, letting time pass with Wait between checks.
 * Animated results are sampled at chosen moments, so the length and order of the waits are part of
 * what is tested. No league ladder is set up here, and two tests rely on its absence.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Kit.h"
#include "game/league/fail/LeagueFirstTryAnimationLooper.h"
#include "game/league/popups/LeagueDowngradePopup.h"
#include "game/league/popups/LeagueUpgradeAnimations.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/popups/LeagueUpgradePopupRewardEntryView.h"
#include "game/league/view/LeagueThemes.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Goods = std::vector<LeagueRewardEntry::RewardEntry>;

// Both ranks are inclusive: an entry from 3 to 5 pays ranks 3, 4 and 5.
LeagueRewardEntry Entry(int minRank, int maxRank, int points, Goods goods = {}) {
    return {.minRank = minRank, .maxRank = maxRank, .lpReward = points, .otherRewards = std::move(goods)};
}

LeagueDefinition League(std::vector<LeagueTournamentConfig> tournaments) {
    return {.name = "League", .tournaments = std::move(tournaments)};
}

class LeaguePopupsTest : public AppTest {
protected:
    LeaguePopupsTest() {
        Node::Create("remote").Add<RemoteManager>();
        InstallSound(Scenes::Root());
    }

    // As a member initializer this runs after the AppTest constructor but before the fixture's own
    // body, so the layer is fetched before RemoteManager and the sound exist.
    Node& layer = kit::LayerRoot(kit::Layer::Screens);

    static Rect Bounds(const Node& node) { return node.Get<ui::RectTransform>()->WorldBounds(); }

    /// The visible prizes of a row: the text of each shown item, in order.
    static std::vector<std::string> Shown(const LeagueUpgradePopupRewardEntryView& row) {
        std::vector<std::string> texts;
        for (const Node* item : row.rewardContainer->Children()) {
            // Hidden items are skipped, so this list can be shorter than the container's child
            // list.
            if (!item->ActiveSelf()) continue;
            const Ref<ui::Text> text = item->GetInChildren<ui::Text>(Inactive::Include);
            // An item without a text still takes its place as an empty string, which keeps the
            // positions comparable.
            texts.push_back(text ? text->GetText() : "");
        }
        return texts;
    }
};

// Plain TEST is enough, since both lookups are static and work on the data passed in.
TEST(LeagueUpgradePopup, RewardsComeFromTheActiveTournamentElseTheFirst) {
    const std::vector<LeagueRewardEntry> first{Entry(1, 1, 60), Entry(3, 5, 20)};
    const std::vector<LeagueRewardEntry> second{Entry(1, 2, 90)};
    const std::vector<LeagueDefinition> leagues{
        League({{.id = 1, .leagueRewardEntries = first}, {.id = 2, .leagueRewardEntries = second}}),
        League({{.id = 1, .leagueRewardEntries = std::vector<LeagueRewardEntry>{}}}), League({})};
    const auto& tournaments = *leagues[0].tournaments;
    // The result points into the ladder itself, so it is compared with the entries held by
    // leagues, not with the local vectors they were copied from.
    EXPECT_EQ(LeagueUpgradePopup::GetRewardEntriesFor(0, &leagues, 2), &*tournaments[1].leagueRewardEntries);
    // No tournament has id 7, so the first one's entries are returned.
    EXPECT_EQ(LeagueUpgradePopup::GetRewardEntriesFor(0, &leagues, 7), &*tournaments[0].leagueRewardEntries);
    // An empty list, no tournaments, a league off the ladder or no ladder at all give nothing to show.
    for (const int index : {1, 2, 3, -1}) EXPECT_FALSE(LeagueUpgradePopup::GetRewardEntriesFor(index, &leagues, 1));
    EXPECT_FALSE(LeagueUpgradePopup::GetRewardEntriesFor(0, nullptr, 1));

    // Rank 2 falls in the gap between the entries 1 to 1 and 3 to 5, while 0 and 6 lie outside
    // both. Comparing addresses proves which entry was picked.
    const struct {
        int rank;
        const LeagueRewardEntry* entry;
    } ranks[] = {{1, &first[0]}, {2, nullptr}, {3, &first[1]}, {5, &first[1]}, {6, nullptr}, {0, nullptr}};
    for (const auto& c : ranks) EXPECT_EQ(LeagueUpgradePopup::FindRewardEntryForRank(first, c.rank), c.entry) << c.rank;
}

TEST_F(LeaguePopupsTest, RevealTurnsTheOldPrizesIntoTheNewOnesItemByItem) {
    const Ref<LeagueUpgradePopupRewardEntryView> row = LeagueUpgradePopupRewardEntryView::Build(layer, {900, 200});
    const LeagueRewardEntry old = Entry(1, 1, 60, {{0, 300, 0}, {7, 2, 0}});
    row->Setup(2, &old);
    EXPECT_FALSE(row->firstBadge->ActiveSelf());
    EXPECT_TRUE(row->secondBadge->ActiveSelf());
    // The points come first, then the goods in their given order.
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"60", "300", "x2"}));

    // Three old items and two new: the last old one goes first, with nothing in its place.
    const LeagueRewardEntry next = Entry(1, 1, 80, {{0, 380, 0}});
    row->RevealNew(&next);
    // The wait is summed from the row's own timings, so it follows them if they are tuned. The
    // extra 0.05 s lands after the surplus item has gone but before the others change.
    Wait(row->preRevealDelay + row->rowScaleUpDuration + row->itemPrePunchDelay + 0.05);
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"60", "300"}));
    Wait(3);
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"80", "380"}));
    // Shown ignores hidden items, so the child count proves that the old ones left the container.
    EXPECT_EQ(row->rewardContainer->Children().size(), 2u);
    // The reveal scales the row up, and it must come back to its normal size.
    EXPECT_FLOAT_EQ(row->node.LocalScale().x, 1);

    // A rank that the new league does not pay ends the row empty.
    row->RevealNew(nullptr);
    Wait(3);
    EXPECT_TRUE(row->rewardContainer->Children().empty());
}

TEST_F(LeaguePopupsTest, DemotionNamesTheLeagueByItsNumberWithoutALadder) {
    const Ref<LeagueDowngradePopup> popup = LeagueDowngradePopup::Build(layer, MakeLeagueThemes());
    int opened = 0;
    int closed = 0;
    popup->OnOpened.Subscribe(&*popup, [&opened] { ++opened; });
    popup->OnClosed.Subscribe(&*popup, [&closed] { ++closed; });
    popup->Open(2, 7);
    // The league index counts from zero, so 7 reads as 8.
    EXPECT_EQ(popup->mainText->GetText(), "You moved to 8 League.");
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(opened, 1);
    popup->OnContinueBtnPressed();
    // There is no Wait after the press: closing, hiding and the event must all happen within the
    // call.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->node.ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(LeaguePopupsTest, PromotionShowsNothingWithoutTheLeague) {
    const Ref<LeagueUpgradePopup> popup = LeagueUpgradePopup::Build(layer, MakeLeagueThemes());
    int opened = 0;
    popup->OnOpened.Subscribe(&*popup, [&opened] { ++opened; });
    popup->Open(0, 1, 6);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->node.ActiveSelf());
    // A refused opening must stay silent, so listeners never hear of it.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(LeagueUpgradePopup::CanOpen(0, 1));
}

TEST_F(LeaguePopupsTest, PromotionRowsSitUnderTheSentenceAndTheFrameBetweenItAndTheFooter) {
    const Ref<LeagueUpgradePopup> popup = LeagueUpgradePopup::Build(layer, MakeLeagueThemes());
    // The node is switched on directly because Open shows nothing without a ladder.
    popup->node.SetActive(true);
    const LeagueUpgradeInfoAnimationComponent& info = *popup->leagueUpgradeInfoAnimationComponent;
    // Names of different lengths check that the layout follows the sentence when it changes.
    for (const char* league : {"Linen", "Cashmere"}) {
        popup->upgradeText->SetText(fmt::format("You've been promoted to {}!", league));
        Wait(0.05);
        const Rect sentence = Bounds(popup->upgradeText->node);
        const Rect row = Bounds(popup->rewardEntryObjects.front()->node);
        const Rect title = Bounds(*info.titleObject);
        const Rect avatar = Bounds(*info.frameObject);
        ASSERT_GT(sentence.Height(), 0) << league;
        // Y grows upwards, so this is the sentence's bottom edge minus the row's top edge. For a
        // row 200 high, the gap must be above 0 and below 100.
        const float gap = sentence.min.y - row.max.y;
        EXPECT_GT(gap, 0) << league;
        EXPECT_LT(gap, row.Height() / 2) << league;
        // The frame's turn comes before the rows': its title under the sentence, the avatar above the footer.
        EXPECT_LT(title.max.y, sentence.min.y) << league;
        // One unit of overlap is tolerated where the avatar meets the title.
        EXPECT_LE(avatar.max.y, title.min.y + 1) << league;
        EXPECT_GT(avatar.min.y, Bounds(info.footerTextGroup->node).max.y) << league;
    }
}

// The crown's and the frame's confetti fly up about the ribbon, the sentence and the footer, and pass behind their
// letters rather than over them.
TEST_F(LeaguePopupsTest, PromotionsEffectsAreDrawnBehindItsWords) {
    const Ref<LeagueUpgradePopup> popup = LeagueUpgradePopup::Build(layer, MakeLeagueThemes());
    const LeagueUpgradeInfoAnimationComponent& info = *popup->leagueUpgradeInfoAnimationComponent;
    std::vector<Ref<ui::Text>> words{popup->upgradeText};
    for (const Node* group : {&*info.mainRibbon, &info.footerTextGroup->node}) {
        for (const Ref<ui::Text>& text : group->GetAllInChildren<ui::Text>(Inactive::Include)) words.push_back(text);
    }
    // The sentence plus two texts from the ribbon and footer. Without the exact count, a text that
    // was not found would go unchecked.
    ASSERT_EQ(words.size(), 3u);
    const auto effects = popup->node.GetAllInChildren<ui::Particles>(Inactive::Include);
    ASSERT_GE(effects.size(), 4u);
    for (const Ref<ui::Particles>& effect : effects) {
        for (const Ref<ui::Text>& text : words) {
            EXPECT_TRUE(ui::IsInFront(text->node, effect->node)) << text->GetText() << " / " << effect->node.Path();
        }
    }
}

TEST_F(LeaguePopupsTest, FirstTryCrownsDoubleOverAndOverAndStartAgainEmpty) {
    const Ref<LeagueFirstTryAnimationLooper> looper = LeagueFirstTryAnimationLooper::Build(layer, MakeLeagueThemes());
    Node& mark = *looper->x2Root;
    // Taken before Play, because the mark jumps during the animation and Stop must put it back
    // here.
    const Vec3 rest = mark.LocalPosition();
    EXPECT_FALSE(mark.ActiveSelf());
    looper->Play();
    // Three crowns 0.06 s apart and their pop, then the mark pops and jumps onto them for 0.58 s.
    Wait(0.33);
    EXPECT_EQ(looper->CrownCount(), 3);
    EXPECT_TRUE(mark.ActiveSelf());
    Wait(0.6);
    EXPECT_FALSE(mark.ActiveSelf());
    Wait(0.3);
    EXPECT_EQ(looper->CrownCount(), 6);
    // The cycle of 1.58 s ends with an empty anchor.
    Wait(0.45);
    // The waits add up to 0.33 + 0.6 + 0.3 + 0.45 = 1.68 s, just past the cycle, so the six crowns
    // are gone and at most one new one has appeared.
    EXPECT_LE(looper->CrownCount(), 1);

    Wait(0.5);
    // Playing again in mid-cycle must drop the crowns already there at once, not add to them.
    looper->Play();
    EXPECT_LE(looper->CrownCount(), 1);
    looper->Stop();
    EXPECT_EQ(looper->CrownCount(), 0);
    // The count falls to zero immediately, while the crown nodes get a moment to leave the anchor.
    Wait(0.02);
    EXPECT_TRUE(looper->spawnAnchor->Children().empty());
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_EQ(mark.LocalPosition(), rest);
}

}  // namespace
