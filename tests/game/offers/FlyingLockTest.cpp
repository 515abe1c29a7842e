/*
 * Checks the flight of a lock image from its card to an overlay and back. Play moves the lock node
 * under the overlay and changes its sprite on the way; at the end the node is back under the card,
 * hidden and with its first pose and sprite. Reset and the destruction of the card both cut a
 * flight short, and neither may leave the node in the overlay.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/offers/common/LockFlight.h"
#include "support/AppTest.h"

using namespace engine;
using namespace vintral;

namespace {

class Card final : public Component {
public:
    FlyingLock lock;

private:
    // In flight the lock hangs under the overlay, so destroying the card's node does not take it
    // along; the owner has to drop it.
    void OnDestroy() override { lock.Drop(); }
};

class FlyingLockTest : public AppTest {
protected:
    FlyingLockTest() {
        InstallSound(Scenes::Root());
        ui::RectOf(overlay).SetSize({1080, 1920});
        ui::RectOf(cardNode).SetSize({300, 400}).SetAnchored({200, 100});
        ui::RectOf(lockNode).SetSize({96, 96}).SetAnchored({100, 150});
        lockNode.Add<ui::Image>(Sprite::Named("lock"));
        card = cardNode.Add<Card>();
    }

    void Fly() {
        // Delay and jump add up to 0.7 s: a wait of 0.4 s falls within the jump, and 0.9 s in all
        // lies past its end.
        card->lock.Play(*card, lockNode, overlay, {.delay = 0.15f, .jumpDuration = 0.55f}, {150, -1450, 0},
                        Sprite::Named("lock_open"));
    }

    Node& overlay = Node::Create("overlay");
    Node& cardNode = Node::Create("card");
    // Made from cardNode, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Node& lockNode = cardNode.AddChild("lock");
    Ref<Card> card;
};

TEST_F(FlyingLockTest, LeavesForTheOverlayWhereItStoodAndComesBackClosedAndHidden) {
    const Vec3 before = lockNode.Position();
    Fly();
    EXPECT_EQ(lockNode.Parent(), &overlay);
    // World positions are compared, because the change of parent gives the node other local values
    // for the same place.
    EXPECT_NEAR(glm::distance(lockNode.Position(), before), 0, 1e-3f);
    Wait(0.4);
    EXPECT_EQ(lockNode.Get<ui::Image>()->sprite, Sprite::Named("lock_open"));
    EXPECT_GT(glm::distance(lockNode.Position(), before), 1);
    Wait(0.5);
    EXPECT_EQ(lockNode.Parent(), &cardNode);
    EXPECT_FALSE(lockNode.ActiveSelf());
    EXPECT_EQ(ui::RectOf(lockNode).Anchored(), Vec2(100, 150));
    EXPECT_EQ(lockNode.LocalEuler(), Vec3());
    EXPECT_EQ(lockNode.Get<ui::Image>()->sprite, Sprite::Named("lock"));
}

TEST_F(FlyingLockTest, AResetOrAGoneCardLeavesNoLockInTheOverlay) {
    Fly();
    Wait(0.3);
    card->lock.Reset();
    EXPECT_EQ(lockNode.Parent(), &cardNode);
    EXPECT_EQ(ui::RectOf(lockNode).Anchored(), Vec2(100, 150));

    Fly();
    Wait(0.3);
    cardNode.Destroy();
    Step(2);
    EXPECT_TRUE(overlay.Children().empty());
}

}  // namespace
