#include "engine/core/Screen.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/FrameManager.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/menus/columns/MainMenuColumnLayoutController.h"
#include "game/menus/update/UpdatePopupController.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

// A column button that wants to show when the test says so, and that counts how often its opening
// has come to its end.
class FeatureButton final : public MainMenuColumnButtonBase {
public:
    bool IsUIActive() const override { return isWanted; }

    bool isWanted = true;
    int arrivals = 0;

private:
    void OnOpenComplete() override {
        // The base's own step still runs, so the count comes on top of the button's normal
        // behaviour.
        MainMenuColumnButtonBase::OnOpenComplete();
        ++arrivals;
    }
};

using MenuPartsTest = AppTest;

TEST_F(MenuPartsTest, AColumnKeepsItsOrderAsButtonsComeAndGo) {
    Node& menu = kit::LayerRoot(kit::Layer::Menu);
    const auto column = MainMenuColumnLayoutController::Build(menu, ui::TopLeft);
    const auto add = [&](ColumnPlace place) -> FeatureButton& {
        auto& button = kit::Box(menu, Vec2(170))->Add<FeatureButton>();
        column->Add(place, button);
        return button;
    };
    // The lower place is added first, so the order has to come from the places and not from the
    // order of adding.
    FeatureButton& lower = add(ColumnPlace::League);
    FeatureButton& upper = add(ColumnPlace::RainbowYarn);
    // Open is called on both buttons, but this one does not want to show, so the lower one gets
    // the first row.
    upper.isWanted = false;
    column->RebuildLayout(false);
    upper.Open();
    lower.Open();
    Wait(0.5);
    // The button has been opened already; enabling it now must not count as a second arrival, as
    // the last check of its arrivals shows.
    lower.SetEnabled(true);
    Wait(0.6);
    const Vec3 firstRow = lower.node.Position();
    EXPECT_TRUE(ui::CanvasRect().Contains(firstRow));

    upper.isWanted = true;
    upper.SetEnabled(true);
    // The arrival is not reported from within SetEnabled, but in the steps after it.
    EXPECT_EQ(upper.arrivals, 0);
    Step(2);
    EXPECT_EQ(upper.node.Position(), firstRow);
    // The buttons are 170 high, so a move of more than 200 leaves a gap between the two rows.
    EXPECT_LT(lower.node.Position().y, firstRow.y - 200);
    EXPECT_EQ(upper.arrivals, 1);
    EXPECT_EQ(lower.arrivals, 1);

    // A button that goes gives its row back, and the one below moves up to exactly where it stood
    // before.
    upper.SetEnabled(false);
    Step(2);
    EXPECT_EQ(lower.node.Position(), firstRow);
}

// Even in a 9:20 window, where the columns stand nearest the middle's path, a caption's pill keeps as far from the
// screen's side as the picture and the settings button at the top do, rather than all but touching it.
TEST_F(MenuPartsTest, TheCaptionsKeepClearOfTheScreensSides) {
    Screen::FitInto({432, 960});
    Node& menu = kit::LayerRoot(kit::Layer::Menu);
    for (const Vec2& corner : {ui::TopLeft, ui::TopRight}) {
        const auto column = MainMenuColumnLayoutController::Build(menu, corner);
        const kit::Widget face = MainMenuColumnButtonBase::BuildFace(menu, "feature", "coin", "Calculating", kit::Go);
        auto& button = face->Add<FeatureButton>();
        // The place has to suit the corner: League belongs to the left column and BattlePass to
        // the right.
        column->Add(corner == ui::TopLeft ? ColumnPlace::League : ColumnPlace::BattlePass, button);
        column->RebuildLayout(false);
        button.Open();
        Wait(1.5);
        // The caption's bounds mean something only once the button has come to rest, so the test
        // stops here if it has not.
        ASSERT_EQ(button.arrivals, 1);
        const Rect caption = ui::RectOf(*face->Find("caption")).WorldBounds();
        const Rect screen = ui::CanvasRect();
        // The smaller gap is the one on the column's own side, so one check serves both corners.
        EXPECT_GE(std::min(caption.min.x - screen.min.x, screen.max.x - caption.max.x), 30) << corner.x;
    }
}

// Every feature with a home button has its place, the locked buttons sharing their feature's: the races, the league,
// the daily puzzle and the win streak on the left, the pass, the offers, the watch party and no-ads on the right.
TEST_F(MenuPartsTest, TheColumnsHoldAPlaceForEachFeaturesButtonInTheirOrder) {
    using enum ColumnPlace;
    // The row number is also the enum's value, so a place put in the middle shifts those after it:
    // League is 4 and NoAds 13.
    const std::pair<ColumnPlace, bool> fromTheTop[] = {
        {RainbowYarn, true}, {SkyRace, true},         {KnittingRace, true},   {VidEdud, true},
        {League, true},      {DailyPuzzle, true},     {ConsecutiveWin, true}, {BattlePass, false},
        {TimedOffer, false}, {ScheduledOffer, false}, {ProgressOffer, false}, {EndlessStitch, false},
        {WatchParty, false}, {NoAds, false}};
    for (int row = 0; row < std::ssize(fromTheTop); ++row) {
        const auto [place, isLeft] = fromTheTop[row];
        EXPECT_EQ(static_cast<int>(place), row);
        EXPECT_EQ(IsInLeftColumn(place), isLeft) << row;
    }
}

TEST_F(MenuPartsTest, TheUpdatePromptGoesToARangeOfVersions) {
    const UpdatePopupConfig config{.enabled = true, .targetVersion = "1.10.0", .minVersion = "1.3"};
    // Versions compare part by part and both ends belong to the range: 1.9 lies below 1.10.0,
    // since 9 is less than 10, and 1.10 equals 1.10.0.
    for (const char* version : {"1.3", "1.9", "1.10"}) EXPECT_TRUE(config.AppliesTo(version)) << version;
    for (const char* version : {"1.2.9", "1.10.1", "2"}) EXPECT_FALSE(config.AppliesTo(version)) << version;
    // A prompt needs both halves: being enabled without a target version is not enough, nor is a
    // target version without being enabled.
    EXPECT_FALSE((UpdatePopupConfig{.enabled = true}.AppliesTo("1")));
    EXPECT_FALSE((UpdatePopupConfig{.targetVersion = "2"}.AppliesTo("1")));
}

TEST_F(MenuPartsTest, APictureFallsBackOnWhatTheCataloguesHave) {
    Node& catalogues = Node::Create("Catalogues");
    const auto& avatars = catalogues.Add<AvatarManager>();
    const auto& frames = catalogues.Add<FrameManager>();
    const auto picture = AvatarFrameComponent::Build(kit::LayerRoot(kit::Layer::Menu), 110);
    // These are the nearest ids outside the list, one before its first entry and one after its
    // last.
    for (const int id : {-1, Count(avatars.GetAllAvatars())}) {
        // A valid picture and frame come first, so that the fallback to entry 0 has something to
        // replace.
        picture->SetAvatar(3);
        picture->SetFrame(3);
        picture->SetAvatar(id);
        picture->SetFrame(id);
        EXPECT_EQ(picture->avatarImage->sprite, avatars.GetAvatarSprite(0));
        EXPECT_EQ(picture->frameImage->sprite, frames.GetFrameAsset(0)->sprite);
    }
    // The frame reaches beyond the picture: it is 128 wide for a picture built at 110.
    EXPECT_FLOAT_EQ(ui::RectOf(picture->frameImage).Width(), 128);
}

TEST_F(MenuPartsTest, UnlockedFramesAreListedFirst) {
    auto& frames = Node::Create("Frames").Add<FrameManager>();
    frames.RegisterFrame(6, false, "Win a league");
    frames.RegisterFrame(7, true, {});
    // Frames 0 to 5 are there from the start. Locking 0 and removing 2 leaves 1, 3, 4, 5 and the
    // new 7 unlocked, followed by the locked 0 and 6.
    frames.UpdateFrame(0, false);
    frames.UnregisterFrame(2);
    std::vector<int> ids;
    for (const FrameData& frame : frames.GetRegisteredFrames()) ids.push_back(frame.Asset.id);
    EXPECT_EQ(ids, (std::vector{1, 3, 4, 5, 7, 0, 6}));
}

}  // namespace
