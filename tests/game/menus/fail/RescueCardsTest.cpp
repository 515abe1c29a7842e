#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/lives/OutOfLivesPopUp.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

/// A card that a test stands in for a feature with, and that writes down its tags.
class TestCard final : public RescueCard {
public:
    bool IsOffered() override { return isOffered; }
    void SetExtraInfoTagText(const std::string& first, const std::string& second) override {
        tags = first + "|" + second;
    }

    bool isOffered = true;
    std::string tags;
};

class RescueCardsTest : public BoardTest {
protected:
    /// Joins a card of that row, made under its own page, for every popup or only for one.
    Ref<TestCard>& Join(std::string_view row, std::optional<RescueCardHost> only = {}) {
        // Join returns a reference to the fixture's member, which is filled only when the slider
        // has the card made, so it must not be read right after joining.
        Ref<TestCard>& card = row == "BundleOfferManager" ? bundle : pass;
        // The function runs after Join has returned, so row and only are captured by value, while
        // card refers to a member of the fixture.
        RescueCards.Join(row, *owner, [&card, row, only](const RescueCardPages& pages) -> Ref<RescueCard> {
            // An empty Ref means that the feature has no card for this popup.
            if (only && pages.host != *only) return {};
            Node& page = row == "BundleOfferManager" ? pages.bundle : pages.pass;
            card = &page.AddChild("testCard").Add<TestCard>();
            return card;
        });
        return card;
    }

    Ref<RescueCardSlider> BuildSlider(RescueCardHost host = RescueCardHost::OutOfSpace) {
        return RescueCardSlider::Build(*owner, host, {980, 520});
    }

    static float PagesX(const RescueCardSlider& slider) {
        // The slider turns by moving the node that holds both pages: x is 0 at the first page and
        // -PageStep at the second.
        return ui::RectOf(*slider.node.Find("cardsView/pages")).Anchored().x;
    }

    static void Swipe(const RescueCardSlider& slider, std::string_view page, int direction) {
        // The swipe is raised on the page's own pointer area: -1 turns on to the second page and 1
        // turns back to the first.
        slider.node.Find(fmt::format("cardsView/pages/{}", page))->Get<ui::PointerArea>()->onSwipe.Raise(direction);
    }

    Ref<Node> owner = &PopUpManager::Instance()->node.AddChild("cards");
    Ref<TestCard> bundle, pass;
};

TEST_F(RescueCardsTest, TheBundlesCardIsTheFirstPageAndThePassesTheSecond) {
    EXPECT_EQ(std::vector<std::string>(RescueCards.Names().begin(), RescueCards.Names().end()),
              (std::vector<std::string>{"BundleOfferManager", "BattlePassManager"}));
}

TEST_F(RescueCardsTest, ACardShowsWhenItsPopupAllowsItAndItsFeatureOffersIt) {
    // The first five values are the conditions and the last three the result; slides is true only
    // where both pages show.
    struct Case {
        bool joinBundle, joinPass, allowBundle, allowPass, bundleOffered;
        bool showsBundle, showsPass, slides;
    };
    const Case cases[] = {
        {false, false, true, true, true, false, false, false}, {true, true, true, true, true, true, true, true},
        {true, true, true, false, true, true, false, false},   {true, true, false, true, true, false, true, false},
        {true, true, true, true, false, false, true, false},   {false, true, true, true, true, false, true, false},
    };
    for (const Case& test : cases) {
        // Joins are kept in a table shared by all tests, so each case begins with a fresh board
        // and an owner of its own, lest the joins of the case before count too.
        ResetBoard();
        owner = &PopUpManager::Instance()->node.AddChild("cards");
        if (test.joinBundle) Join("BundleOfferManager");
        if (test.joinPass) Join("BattlePassManager");
        const Ref<RescueCardSlider> slider = BuildSlider();
        if (!test.bundleOffered) {
            // The card has to be made before its offer can be withdrawn, so a Prepare that allows
            // nothing comes first.
            slider->Prepare(false, false);
            bundle->isOffered = false;
        }
        const bool any = slider->Prepare(test.allowBundle, test.allowPass);
        // The loop goes over the array by reference, so the difference of the addresses is the
        // case's index.
        const std::string which = fmt::format("case {}", &test - cases);
        EXPECT_EQ(any, test.showsBundle || test.showsPass) << which;
        EXPECT_EQ(slider->ShowsBundle(), test.showsBundle) << which;
        EXPECT_EQ(slider->ShowsPass(), test.showsPass) << which;
        EXPECT_EQ(slider->IsSliding(), test.slides) << which;
        EXPECT_FALSE(slider->node.ActiveSelf()) << which << ": the popup reveals it";
        slider->ShowInPlace();
        EXPECT_EQ(slider->node.ActiveSelf(), any) << which;
        EXPECT_EQ(slider->node.Find("sliderDots")->ActiveSelf(), test.slides) << which;
        if (test.showsPass && !test.showsBundle) {
            // The pass's page normally stands second. Alone it has to move to x 0, since the pages
            // do not turn and it would otherwise stay out of view.
            EXPECT_EQ(ui::RectOf(*pass->node.Parent()).Anchored().x, 0) << which << ": alone on the first page";
        }
    }
}

TEST_F(RescueCardsTest, ThePagesTurnBySelfEvery425SecondsUntilThePlayerSwipes) {
    Join("BundleOfferManager");
    Join("BattlePassManager");
    const Ref<RescueCardSlider> slider = BuildSlider();
    slider->Prepare(true, true);
    slider->ShowInPlace();
    slider->StartTurning();
    // The first turn is due at 4.25 seconds: at 4.0 nothing has moved, and at 4.6 its slide is
    // over. Another 4.25 seconds lead to 8.85, just as far past the second turn at 8.5.
    Wait(4.0);
    EXPECT_EQ(PagesX(*slider), 0);
    Wait(0.6);
    EXPECT_EQ(PagesX(*slider), -RescueCardSlider::PageStep) << "the pass's card has come into view";
    Wait(4.25);
    EXPECT_EQ(PagesX(*slider), 0);

    Swipe(*slider, "bundlePage", 1);
    Wait(0.5);
    EXPECT_EQ(PagesX(*slider), 0) << "the first page turns only on to the second";
    Swipe(*slider, "bundlePage", -1);
    Wait(0.5);
    EXPECT_EQ(PagesX(*slider), -RescueCardSlider::PageStep);
    Wait(9);
    EXPECT_EQ(PagesX(*slider), -RescueCardSlider::PageStep) << "a swipe stops the turning";
    EXPECT_TRUE(slider->node.Find("sliderDots/sliderDotRight/lit")->ActiveSelf());
    Swipe(*slider, "passPage", 1);
    Wait(0.5);
    EXPECT_EQ(PagesX(*slider), 0);
    EXPECT_TRUE(slider->node.Find("sliderDots/sliderDotLeft/lit")->ActiveSelf());
}

TEST_F(RescueCardsTest, WithoutThePassNothingTurnsAndItsEndBringsTheBundleBack) {
    Join("BundleOfferManager");
    Join("BattlePassManager");
    const Ref<RescueCardSlider> slider = BuildSlider();
    slider->Prepare(true, false);
    // The timer, a swipe and a direct call each try to turn the page, and with the bundle alone
    // none of them may. The five seconds reach past the first turn at 4.25.
    slider->StartTurning();
    Swipe(*slider, "bundlePage", -1);
    slider->TurnToPass();
    Wait(5);
    EXPECT_EQ(PagesX(*slider), 0);

    slider->Prepare(true, true);
    slider->TurnToPass();
    Wait(0.5);
    // The pass is in view when it goes, so the slider has to return to x 0, or the player would be
    // left with an empty page.
    slider->HidePass();
    Wait(0.5);
    EXPECT_EQ(PagesX(*slider), 0);
    EXPECT_FALSE(slider->IsSliding());
    EXPECT_FALSE(slider->node.Find("sliderDots")->ActiveSelf());

    slider->FadeOutBundle(1);
    Wait(1.2);
    EXPECT_FALSE(bundle->node.Parent()->ActiveSelf());
    // The fade has switched the bundle's page off, and it is Prepare that switches it on again.
    slider->Prepare(true, false);
    EXPECT_TRUE(bundle->node.Parent()->ActiveSelf()) << "the popup decides whether it comes back";
}

TEST_F(RescueCardsTest, TheOutOfLivesPopupShowsItsCardsOnlyWithTheRemoteFlagTaggedAsARefill) {
    Join("BundleOfferManager");
    // This join makes a card only for the out-of-space popup, so pass stays empty throughout the
    // test.
    Join("BattlePassManager", RescueCardHost::OutOfSpace);
    PopUpManager& popUps = *PopUpManager::Instance();
    const Ref<OutOfLivesPopUp> popup = popUps.outOfLivesPopUp;
    // The slider is not active yet, so the search has to include inactive nodes.
    const Ref<RescueCardSlider> slider = popup->node.GetInChildren<RescueCardSlider>(Inactive::Include);
    ASSERT_TRUE(slider);
    const Ref<Node> cards = &slider->node;

    popUps.OpenOutOfLivesPopUp("Out Of Lives", false, false);
    Wait(0.5);
    EXPECT_FALSE(cards->ActiveSelf());
    // The bundle's card is made even when the flag keeps the slider hidden: the flag decides about
    // showing, not about making.
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(pass) << "the pass made no card for this popup";
    popup->Close();
    Wait(0.5);

    // The flag is set while the popup is closed and shows its effect at the next opening.
    RemoteManager::Instance()->showBunleOnOutOfLivesPopUp = true;
    popUps.OpenOutOfLivesPopUp("Out Of Lives", false, false);
    Wait(0.5);
    EXPECT_TRUE(cards->ActiveSelf());
    // Only the second tag is filled, so nothing stands before the separator.
    EXPECT_EQ(bundle->tags, "|Free life refill!");
    popUps.PressOutOfLivesPopUpOffer(false);
    // The pass has no card in this popup, so the end of its offer must not take the bundle's away.
    popUps.ExpiredBattlePassOffer();
    Wait(0.5);
    EXPECT_TRUE(cards->ActiveSelf()) << "the bundle's card stays";
}

}  // namespace
}  // namespace vintral
