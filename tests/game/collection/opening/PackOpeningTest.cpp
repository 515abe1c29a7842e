/*
 * Opens a twelve-card pack on the real screen and follows one card and the screen through it. The
 * fixture leaves the pack just handed over, before any further step, so each test decides how far
 * the animation runs. The checks read node transforms and screen state frame by frame, since what
 * they guard can show for a few frames only.
 */
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/collection/CollectionScreens.h"
#include "game/collection/CollectionTest.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/opening/CardSlammer.h"
#include "game/collection/opening/CardView.h"
#include "game/landing/LandingFrames.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

/// Twelve cards have to be shown smaller than they are drawn.
constexpr auto Record = R"({
    "isEnabled": true, "packs": [{"packId": "pack6", "cardCount": 12}],
    "seasons": [{"seasonId": 2, "themeId": "country", "startTime": "2026-03-01T00:00:00Z",
                 "endTime": "2026-05-01T00:00:00Z", "cards": [{"id": "0101", "star": 1, "weights": [20]}]}]})";

class PackOpeningTest : public CollectionTest {
protected:
    /// Leaves a pack on its way in.
    void SetUp() override {
        // Level and save have to be set before Start, because the launch reads them.
        PlayerData::Level.Set(40);
        PlayerData::CollectionPlayerDataJson.Set(R"({"currentSeasonId": 2, "hasSeenUnlockFlow": true})");
        Start(DateTime::Utc(2026, 3, 10), Record);
        Wait(3);
        screen = CollectionScreens::Instance()->packOpeningScreen;
        Collection().AddPackToInventory("pack6", 1, "test");
        screen->HandlePack({GoodType::CollectionPack6, 1}, {});
        card = screen->node.GetAllInChildren<CardView>().at(0)->node;
    }

    // The screen and the first of its twelve cards, taken while that card still belongs to the
    // pack.
    Ref<CardPackOpeningScreen> screen;
    Ref<Node> card;
};

}  // namespace

TEST_F(PackOpeningTest, ACardThatTurnsOnItsWayDoesNotChangeHeightAsItLands) {
    // Set before the first step after HandlePack, so the whole flight uses this style.
    screen->cardRevealAnimStyle = CardPackOpeningScreen::CardRevealAnimStyle::RevealOnTheWay;
    const Ref<Node> pack = card->Parent();
    float heightInFlight = 0;
    // The card leaves its parent when it lands. The height is read before each step, so the value
    // kept is the last one from the flight. World scale is compared because the change of parent
    // also changes what the local scale means.
    for (int step = 0; step < 600 && card->Parent() == pack; ++step) {
        heightInFlight = card->WorldScale().y;
        Step();
    }
    Step(2);
    EXPECT_NEAR(card->WorldScale().y, heightInFlight, 0.01f);
    Wait(1);
    EXPECT_NEAR(card->LocalScale().x, 1, 0.001f);
    EXPECT_NEAR(card->LocalScale().y, 1, 0.001f);
}

TEST_F(PackOpeningTest, ASlamEndsWhereItBeganAndIgnoresASecond) {
    // Long enough for the card to lie in its place, so the position read next is its true rest.
    Wait(7);
    const Vec3 rest = card->LocalPosition();
    int ended = 0;
    card->Get<CardSlammer>()->SlamCard([&] { ++ended; });
    Wait(0.15);
    EXPECT_LT(card->LocalPosition().z, rest.z);
    // Comes in the middle of the first slam. It must neither restart the movement nor call its own
    // callback, so the count ends at 1.
    card->Get<CardSlammer>()->SlamCard([&] { ++ended; });
    Wait(1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(glm::distance(card->LocalPosition(), rest), 0, 0.001f);
    EXPECT_NEAR(card->LocalScale().x, 1, 0.001f);
}

// Packs opened over the home screen hold back the landing's tutorial masks until their cards are claimed, and no
// longer than that: the screen's fade after the claim is no cover.
TEST_F(PackOpeningTest, APackKeepsTheHomeScreenFromTheFrontUntilItsCardsAreClaimed) {
    EXPECT_FALSE(landing::IsHomeInFront());
    const Vec2 middle = ui::CanvasToScreen({0, 0});
    for (int tap = 0; tap < 20 && screen->IsOpen(); ++tap) {
        // Press and release fall in different steps, so that the tap is seen as two events.
        engine::Input::QueuePress(middle);
        Step();
        engine::Input::QueueRelease(middle);
        for (int step = 0; step < 60 && screen->IsOpen(); ++step) {
            Step();
            // Compared after every step, so even one frame in which both or neither hold fails the
            // test.
            ASSERT_NE(landing::IsHomeInFront(), screen->IsOpen());
        }
    }
    ASSERT_FALSE(screen->IsOpen());
    // The node is still active, which shows that the fade is running while the home screen already
    // counts as in front.
    EXPECT_TRUE(screen->node.IsActive());
    EXPECT_TRUE(landing::IsHomeInFront());
}
