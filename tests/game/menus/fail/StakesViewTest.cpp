/*
 * Builds the view of what leaving a level would cost and compares its texts, joined into one
 * string, for a lost and for a spared life.
 */
#include "game/kit/Layers.h"
#include "game/menus/fail/StakesView.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class StakesViewTest : public AppTest {
protected:
    /// The amounts that show, and then the sentence.
    static std::string Shown(StakesView::LifeAtStake life, Stakes stakes) {
        const Ref<StakesView> view = StakesView::Build(kit::LayerRoot(kit::Layer::Popups), life);
        view->Show(stakes);
        std::string words;
        // The separator keeps neighbouring amounts apart, so that a missing or extra one shows up
        // in the comparison.
        for (const auto& text : view->node.GetAllInChildren<ui::Text>()) words += text->PlainText() + "|";
        return words;
    }
};

TEST_F(StakesViewTest, NamesAndCountsWhatWouldBeLost) {
    using enum StakesView::LifeAtStake;
    // The amounts stand in the order life, needles, yarn, while the sentence names the yarn first.
    // With the life spared, it names the needles first.
    EXPECT_EQ(Shown(Lost, {3, true}), "-1|-3|-1|You will lose your Rainbow Yarn, Magic Needles and a life!|");
    EXPECT_EQ(Shown(Lost, {2, false}), "-1|-2|You will lose your Magic Needles and a life!|");
    EXPECT_EQ(Shown(Lost, {0, true}), "-1|-1|You will lose your Rainbow Yarn and a life!|");
    EXPECT_EQ(Shown(Spared, {3, true}), "-3|-1|You will lose your Magic Needles and Rainbow Yarn!|");
    EXPECT_EQ(Shown(Spared, {3, false}), "-3|You will lose your Magic Needles!|");
    EXPECT_EQ(Shown(Spared, {0, true}), "-1|You will lose your Rainbow Yarn!|");
}

}  // namespace
