/*
 * Checks that the goods panel, built under the popups layer, lists the goods of the latest
 * SetGoods call, stays hidden until Show, and then stands where its anchor stands.
 */
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/offers/endless/EndlessStitchInfoPanel.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

// Inactive texts are included because the panel is still hidden when its lines are read.
std::vector<std::string> Lines(const Node& panel) {
    std::vector<std::string> lines;
    for (const Ref<ui::Text>& text : panel.GetAllInChildren<ui::Text>(Inactive::Include)) {
        lines.push_back(text->GetText());
    }
    return lines;
}

class EndlessStitchInfoPanelTest : public AppTest {
protected:
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
};

TEST_F(EndlessStitchInfoPanelTest, ListsTheLatestGoodsWhereItIsShown) {
    const Ref<EndlessStitchInfoPanel> panel = EndlessStitchInfoPanel::Build(layer);
    panel->SetGoods({{.goodType = 0, .amount = 500}, {.goodType = 3, .amount = 2}, {.goodType = 9, .amount = 1}});
    // Two goods after three: Lines counts inactive texts too, so the third row must be gone, not
    // merely switched off.
    panel->SetGoods({{.goodType = 1, .amount = 30}, {.goodType = 4, .amount = 2}});
    Step();
    EXPECT_EQ(Lines(panel->node), (std::vector<std::string>{"1 x30", "4 x2"}));
    EXPECT_FALSE(panel->node.ActiveSelf());

    Node& anchor = kit::Box(layer, {10, 10}, "anchor").At(ui::TopRight, {-200, -300});
    panel->Show(anchor);
    EXPECT_TRUE(panel->node.ActiveSelf());
    EXPECT_EQ(panel->node.Position(), anchor.Position());
    panel->Hide();
    EXPECT_FALSE(panel->node.ActiveSelf());
}

}  // namespace
