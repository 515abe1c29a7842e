/*
 * Checks that a player's name is shown literally, markup included, and that a long one is cut by
 * characters rather than bytes.
 */
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/profile/PlayerNameText.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using PlayerNameTextTest = AppTest;

TEST_F(PlayerNameTextTest, ANameShowsAsTypedAndALongOneIsCutBetweenCharacters) {
    auto& text = Node::Create("name").Add<ui::Text>();
    ShowPlayerName(text, "<color=red>Ivy</color>");
    // Had the tags been taken as markup, the plain text would be "Ivy" alone.
    EXPECT_EQ(text.PlainText(), "<color=red>Ivy</color>");

    // Two-byte and four-byte characters, so that a cut by bytes would land inside one.
    const std::string longName = "Ré🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶é🧶";
    ShowPlayerName(text, longName);
    const std::u32string shown = engine::Utf8::Decode(text.GetText());
    // The limit of 24 includes the ellipsis, which leaves 23 characters of the name.
    EXPECT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown.back(), U'…');
    EXPECT_EQ(engine::Utf8::Encode(shown.substr(0, 23)),
              engine::Utf8::Encode(engine::Utf8::Decode(longName).substr(0, 23)));
    // U+FFFD is what decoding puts in place of broken bytes.
    EXPECT_EQ(shown.find(U'\uFFFD'), std::u32string::npos);

    ShowPlayerName(text, "Purl");
    EXPECT_EQ(text.GetText(), "Purl");
}

}  // namespace
}  // namespace vintral
