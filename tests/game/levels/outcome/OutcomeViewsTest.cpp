#include "engine/ui/RectTransform.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using OutcomeViewsTest = BoardTest;

/// Writes down what the screen asks of it, under its own name.
class RecordingView final : public OutcomeView {
public:
    void InitUI() override { Note("InitUI"); }
    void Open() override { Note("Open"); }
    void Close() override { Note("Close"); }
    void FadeWithScreen(float alpha, float /*seconds*/) override { Note(fmt::format("Fade {}", alpha)); }

    std::string name;
    std::vector<std::string>* seen = nullptr;

private:
    // Both fields must be set before the screen makes its first call, since this writes through
    // the pointer.
    void Note(std::string_view what) { seen->push_back(fmt::format("{} {}", name, what)); }
};

TEST_F(OutcomeViewsTest, TheFailScreensViewsAreMadeOnceUnderItAndFollowItInTheTablesOrder) {
    FailureManager& screen = *FailureManager::Instance();
    std::vector<std::string> seen;
    std::vector<Ref<RecordingView>> made;
    const auto join = [&](std::string_view row) {
        // The row is captured by value because the function runs when the screen opens, after join
        // has returned. The two lists are captured by reference and outlive the calls.
        FailScreenViews.Join(row, screen, [&, row](Node& parent) -> Ref<OutcomeView> {
            auto& view = parent.AddChild(std::string(row)).Add<RecordingView>();
            view.name = row;
            view.seen = &seen;
            made.push_back(&view);
            return &view;
        });
    };
    // Joined in the opposite order to the table's, so the order of the calls below cannot come
    // from the order of joining.
    join("ButtonQuestFailView");
    join("ConsecutiveWinFailUIController");

    screen.Open();
    // Down fades the views to 0 and up brings them back to 1.
    screen.OnDown();
    screen.OnUp();
    screen.ExtPressed();
    screen.Open();
    EXPECT_EQ(seen, (std::vector<std::string>{"ConsecutiveWinFailUIController InitUI", "ButtonQuestFailView InitUI",
                                              "ConsecutiveWinFailUIController Open", "ButtonQuestFailView Open",
                                              "ConsecutiveWinFailUIController Fade 0", "ButtonQuestFailView Fade 0",
                                              "ConsecutiveWinFailUIController Fade 1", "ButtonQuestFailView Fade 1",
                                              "ConsecutiveWinFailUIController Close", "ButtonQuestFailView Close",
                                              "ConsecutiveWinFailUIController InitUI", "ButtonQuestFailView InitUI",
                                              "ConsecutiveWinFailUIController Open", "ButtonQuestFailView Open"}));
    // Still two after the second opening: the views are set up and opened again, not made again.
    ASSERT_EQ(made.size(), 2u);
    // The quest's view was made second, as the table has it after the win streak's.
    EXPECT_EQ(screen.node.Find("screen/ButtonQuestFailView"), &made[1]->node);
}

TEST_F(OutcomeViewsTest, TheQuestLiftsTheFailScreensPanelAboveWhereTheWinStreakPutsIt) {
    FailureManager& screen = *FailureManager::Instance();
    // Opens the screen every time, because the panel takes its place on opening.
    const auto panelY = [&] {
        screen.Open();
        return screen.node.Find("screen/panel")->Get<ui::RectTransform>()->Anchored().y;
    };
    const float alone = panelY();
    // Captured by reference below, so changing these switches each feature on and off without
    // joining again.
    bool streak = false;
    bool quest = false;
    FailScreenShowsStreak.Join("ConsecutiveWinManager", screen, [&] { return streak; });
    FailScreenShowsQuest.Join("ButtonQuestManager", screen, [&] { return quest; });
    streak = true;
    const float withStreak = panelY();
    quest = true;
    const float withBoth = panelY();
    // Leaves only the quest on for the last opening, which puts the panel at 400. From 100 the
    // streak alone lifts it by 240 and the quest alone by 300, but on top of the streak the quest
    // adds only 160.
    streak = false;
    EXPECT_EQ(alone, 100);
    EXPECT_EQ(withStreak, 340);
    // The quest's panel goes between the two, where it needs less room than in the streak's place.
    EXPECT_EQ(withBoth, 500);
    EXPECT_EQ(panelY(), 400);
}

}  // namespace
}  // namespace vintral
