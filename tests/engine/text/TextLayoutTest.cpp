/*
 * Follows text from markup through shaping and fitting to placed glyphs, and on to the label and
 * typewriter components built on them. Tests of pure layout call TextLayout::Of directly, while
 * those of components make nodes. Widths depend on the font, so they are compared with the box or
 * with each other rather than with fixed numbers.
 */
#include "engine/core/StartupError.h"
#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "support/AppTest.h"

namespace engine {
namespace {

using TextTest = AppTest;

TEST_F(TextTest, TagsAreRemovedAndLookAlikesAreKept) {
    // Known tags vanish, even closing ones that were never opened. A tag with an unusable value
    // stays as text, and a character cut off in mid-sequence becomes one U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color> <color=\"#ff0\">b</color>", "a b"},
        {"<b><size=80%>é×</size></b><br>🐑", "é×\n🐑"},
        {"Play On <sprite name=\"coin\">900", "Play On 900"},
        {"</color></size>x", "x"},
        {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
        {"<color=nosuch>a<size=nan><color=#12>", "<color=nosuch>a<size=nan><color=#12>"},
        {"cut \xf0\x9f", "cut \uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Markup::Parse(text).Plain(), plain);
}

TEST_F(TextTest, MarkupNestsAndCanBeSwitchedOff) {
    const char* text = "<color=#ff0000>a<color=#00f><size=50%>b</size></color>c</color>d<sprite name=\"coin\">";
    const auto glyphs = TextLayout::Of(text, {.size = 60}).glyphs;
    // The letters a to d and the sprite; tags leave no glyphs.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(glyphs[1].size, 30);
    // Closing the inner color and size brings back the outer ones: b was blue at 50% of 60 = 30, c
    // is red at 60 again.
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[2].size, 60);
    // Outside every color tag the glyph carries no color of its own.
    EXPECT_FALSE(glyphs[3].color);
    EXPECT_EQ(glyphs[4].sprite, Sprite::Named("coin"));
    // With markup off, the three characters of the tag are glyphs like the letter.
    EXPECT_EQ(TextLayout::Of("<b>a", {.markup = false}).glyphs.size(), 4u);
}

TEST_F(TextTest, ShrunkTextStaysInItsBoxWithWordsWhole) {
    for (const Vec2& box : {Vec2(900, 60), Vec2(300, 200), Vec2(120, 600)}) {
        const TextLayout layout = TextLayout::Of("Clear 2 spaces and keep playing", {.size = 88, .minSize = 10}, box);
        EXPECT_LT(layout.fontSize, 88);
        EXPECT_GT(layout.fontSize, 30);
        const PlacedGlyph* previous = nullptr;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Positions are measured from the middle of the box, so half the advance is added to
            // reach the glyph's outer edge.
            EXPECT_LE(std::abs(glyph.position.x) + glyph.advance / 2, box.x / 2 + 1);
            EXPECT_LE(std::abs(glyph.position.y), box.y / 2);
            // Glyphs with directly following character indexes belong to one word and must share a
            // line.
            if (previous && previous->character + 1 == glyph.character) {
                EXPECT_EQ(previous->position.y, glyph.position.y);
            }
            previous = &glyph;
        }
    }
    // A box without any width still takes one letter on each line.
    EXPECT_EQ(TextLayout::Of("abc", {}, {0, 0}).lineCount, 3);
}

// A name on one line shrinks as far as its smallest size; only what is too wide even then ends in "..", cut just where
// one more letter would not fit, and never before a blank.
TEST_F(TextTest, ALineTooWideAtItsSmallestSizeEndsInDots) {
    const TextFormat name{.size = 50, .minSize = 36, .wrap = false, .markup = false, .cutsWithDots = true};
    const Vec2 box{300, 60};
    const uint32_t dot = FontFace::Letters().Shape(U".").at(0).glyph;
    // Writes a dot as '.' and any other glyph as 'x', so a cut line reads like "xxx..".
    const auto plain = [dot](const TextLayout& layout) {
        std::string letters;
        for (const PlacedGlyph& glyph : layout.glyphs) letters += glyph.glyph == dot ? '.' : 'x';
        return letters;
    };
    for (const char* whole : {"Mira", "Benedikt_1990"}) {
        const TextLayout layout = TextLayout::Of(whole, name, box);
        EXPECT_EQ(layout.glyphs.size(), std::string_view(whole).size()) << whole;
        EXPECT_GE(layout.fontSize, 36) << whole;
        // Too little height does not cut the name; only width does.
        EXPECT_EQ(TextLayout::Of(whole, name, {300, 10}).glyphs.size(), std::string_view(whole).size()) << "too low";
    }
    const std::string wide(20, 'M');
    const TextLayout cut = TextLayout::Of(wide, name, box);
    EXPECT_FLOAT_EQ(cut.fontSize, 36);
    EXPECT_LE(cut.size.x, box.x * 1.001f);
    const std::string letters = plain(cut);
    ASSERT_GE(letters.size(), 3u);
    EXPECT_EQ(letters.substr(letters.size() - 2), "..");
    // The number of letters left before the two dots, used below to rebuild the line with one
    // letter more.
    const size_t kept = letters.size() - 2;
    EXPECT_EQ(letters.find('.'), kept);
    // One more letter would have been too wide.
    EXPECT_GT(TextLayout::Of(wide.substr(0, kept + 1) + "..", {.size = 36, .wrap = false}).size.x, box.x);
    // A blank where the cut falls goes with the letters after it.
    const TextLayout spaced = TextLayout::Of(wide.substr(0, kept) + " MMMM", name, box);
    EXPECT_EQ(plain(spaced), std::string(kept, 'x') + "..");
    EXPECT_FLOAT_EQ(spaced.size.x, cut.size.x);
    // Without the cut the same line stays whole and overflows.
    TextFormat uncut = name;
    uncut.cutsWithDots = false;
    EXPECT_GT(TextLayout::Of(wide, uncut, box).size.x, box.x);
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAtOnceAndIsEnoughRoom) {
    auto& text = Node::Create("label").Add<ui::Text>("9", 72);
    const float narrow = text.PreferredWidth();
    text.SetText("Level 1240");
    // Read straight after SetText, with no step between, so the width may not come from the
    // earlier text.
    EXPECT_GT(text.PreferredWidth(), narrow * 5);

    text.Transform().SetWidth(text.PreferredWidth()).SetHeight(text.PreferredHeight());
    EXPECT_EQ(text.Layout().lineCount, 1);
    EXPECT_EQ(text.Layout().fontSize, 72);

    const float oneLine = text.PreferredHeight();
    text.Transform().SetWidth(text.PreferredWidth() * 0.7f);
    // At 70% of its width the text breaks at its only blank, which makes two lines.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * oneLine);
}

TEST_F(TextTest, TypewriterShowsEachCharacterOnceThenFinishes) {
    Node& node = Node::Create("title");
    auto& text = node.Add<ui::Text>();
    auto& typewriter = node.Add<ui::Typewriter>();
    std::string heard;
    typewriter.onCharacterShown.Subscribe(node, [&](int index) { heard += std::to_string(index); });
    typewriter.onFinished.Subscribe(node, [&] { heard += "."; });

    typewriter.Play("<b>Well</b>!");
    EXPECT_EQ(text.visibleCharacters, 0);
    Wait(1);
    // Five visible characters are reported by index from 0, the tags not counted, and the end is
    // reported once after the last.
    EXPECT_EQ(heard, "01234.");
    EXPECT_EQ(text.visibleCharacters, ui::Text::AllCharacters);
}

TEST_F(TextTest, AMissingFontIsAStartupError) {
    EXPECT_THROW(FontFace("No Such Family", "Regular", "fonts-none"), StartupError);
}

}  // namespace
}  // namespace engine
