#include <ranges>

#include "engine/core/Screen.h"
#include "engine/host/Capture.h"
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

// In a window wider than 3:4 a seam across the screen runs on to both of the window's edges, its dashes keeping
// their rhythm: no stretch of it is bare for longer than the gap between two dashes, not even at an edge.
TEST_F(KitTest, ASeamAcrossTheScreenReachesEachEdgeOfAWideWindow) {
    const Color red{1, 0, 0, 1};
    kit::Seam(layer, 2000, red);
    for (const Vec2i& window : {Vec2i{1600, 900}, Vec2i{1920, 1200}, Vec2i{2560, 1080}}) {
        Screen::FitInto(window);
        Step();
        const Pixels pixels = CaptureFrame();
        const int row = pixels.size.y / 2;
        const auto isSeam = [&](int x) {
            const Color seen = pixels.At(x, row);
            return seen.r > 0.7f && seen.g < 0.3f && seen.b < 0.3f;
        };
        // A gap between two dashes is 15 units, and a pixel is 900 / 2532 of a unit or more.
        const int longestGap = static_cast<int>(std::ceil(15.0f * static_cast<float>(window.y) / 2532)) + 1;
        int bare = 0, longest = 0;
        for (int x = 0; x < pixels.size.x; ++x) {
            bare = isSeam(x) ? 0 : bare + 1;
            longest = std::max(longest, bare);
        }
        EXPECT_LE(longest, longestGap) << window.x << " x " << window.y;
        EXPECT_LE(bare, longestGap) << "at the right edge of " << window.x << " x " << window.y;
        const auto first = std::ranges::find_if(std::views::iota(0, pixels.size.x), isSeam);
        EXPECT_LE(*first, longestGap) << "at the left edge of " << window.x << " x " << window.y;
    }
}
