#include "game/kit/Kit.h"
#include "support/AppTest.h"

using namespace vintral;

class KitTest : public AppTest {
protected:
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
};

TEST_F(KitTest, AConversionThatCouldMeanTwoPartsIsRefused) {
    const kit::Widget button = kit::PriceButton(layer, "buyButton", "Buy", 50);
    EXPECT_THROW(Ref<ui::Text>{button}, std::logic_error);
    EXPECT_THROW(button["cost"], std::logic_error);
    EXPECT_EQ(Ref<ui::Text>(button["price"])->GetText(), "50");
}

TEST_F(KitTest, APopupGrowsWithItsWordsAndKeepsThemInside) {
    const kit::Popup popup(layer.AddChild("popup"), "Title");
    const Ref<ui::Text> body = kit::Label(popup, "Short");
    Step();
    const float before = ui::RectOf(popup).Height();

    body->SetText("A far longer text that cannot possibly stay on a single line of a popup, however wide it is");
    Step();
    EXPECT_GT(ui::RectOf(popup).Height(), before + kit::BodySize);
    EXPECT_LE(body->Transform().Width(), kit::PopupInnerWidth + 2);
    EXPECT_EQ(body->Layout().fontSize, kit::BodySize);
}

TEST_F(KitTest, RecolouringACopyChangesItsOwnLetteringOnly) {
    const kit::Widget original = kit::Button(layer, "playButton", "Play");
    const kit::Widget copy(original->Copy(layer));
    const Ref<ui::Text> originalText = original;
    const Ref<ui::Text> copiedText = copy;
    const TextStyle green = originalText->style;

    kit::Recolor(copy, kit::Hard);
    EXPECT_EQ(originalText->style, green);
    EXPECT_NE(copiedText->style, green);
}
