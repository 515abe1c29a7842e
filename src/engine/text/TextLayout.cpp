/*
 * Sets a text in a box. The characters are shaped once into items measured in font sizes, so
 * trying another size only means dividing the box by it and breaking lines again. The size is
 * settled first, then the cut with dots, then the line breaks, and Place at last multiplies
 * everything by the size. Bend runs after that, since it moves glyphs that are already placed.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Lists.h"
#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Lines are centred on their capitals, which is where the eye puts the middle of a word.
constexpr float CapHeight = 0.72f;
/// The font's own space is too narrow to show between outlined words.
constexpr float SpaceWidening = 0.07f;
constexpr float SpriteGap = 0.14f;
/// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float Slack = 1.001f;
constexpr int SearchSteps = 9;

/// A shaped character. Lengths are in font sizes.
struct Item {
    PlacedGlyph glyph;
    char32_t character;
    Vec2 offset;

    bool IsBlank() const { return character == ' ' || character == '\n' || character == '\r' || character == '\t'; }
};

struct Line {
    int begin, end;
    float width;
    float scale;
};

struct Paragraph {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
    bool splitsAWord = false;
};

// A named sprite comes first, then the emoji font; if neither has a picture, the result is an
// empty sprite.
Sprite InlinePicture(char32_t character, const Markup::Look& look) {
    if (!look.spriteName.empty()) return Sprite::Named(look.spriteName);
    return FontFace::Emoji().Has(character) ? Sprite::Emoji(Utf8::Encode({&character, 1})) : Sprite();
}

std::vector<Item> ShapeItems(const Markup& markup, float letterSpacing) {
    std::vector<Item> items;
    for (const ShapedGlyph& shaped : FontFace::Letters().Shape(markup.characters)) {
        // Glyphs may differ in number from characters, so the look is found through the index that
        // shaping reports.
        const Markup::Look& look = markup.looks[shaped.character];
        Item item{{.glyph = shaped.glyph, .size = look.scale, .color = look.color, .character = shaped.character},
                  markup.characters[shaped.character],
                  shaped.offset * look.scale};
        float advance = shaped.advance;
        // Blanks are tested before missing glyphs, or a line break that the font has no glyph for
        // would be looked up as a picture. Blanks other than the space take no room beyond the
        // letter spacing.
        if (item.IsBlank()) {
            advance = item.character == ' ' ? advance + SpaceWidening : 0;
        } else if (shaped.glyph == 0 || item.character == Markup::Picture) {
            item.glyph.sprite = InlinePicture(item.character, look);
            // A picture takes 1.15 + 0.14 = 1.29 font sizes. Without one, the glyph keeps the
            // advance the font gave it.
            if (item.glyph.sprite) advance = TextLayout::SpriteSide + SpriteGap;
        }
        item.glyph.advance = (advance + letterSpacing) * look.scale;
        items.push_back(item);
    }
    return items;
}

Line MakeLine(const std::vector<Item>& items, int begin, int end) {
    while (end > begin && items[end - 1].IsBlank()) --end;
    // An empty line has no glyph to take its height from, so it counts as scale 1.
    Line line{begin, end, 0, begin == end ? 1.0f : 0.0f};
    for (int i = begin; i < end; ++i) {
        line.width += items[i].glyph.advance;
        line.scale = std::max(line.scale, items[i].glyph.size);
    }
    return line;
}

// Breaks greedily. When a word overflows, `i` goes back to its start and the word is measured
// again on the new line. With advances of 1 and a width of 3, "ab cd" overflows at "c", the fourth
// item, so the first line ends before it and is 2 wide once its blank is trimmed.
Paragraph BreakLines(const std::vector<Item>& items, float maxWidth, const TextFormat& format) {
    Paragraph paragraph;
    int begin = 0, wordStart = 0;
    float width = 0;
    const auto endLine = [&](int end) {
        const Line line = paragraph.lines.emplace_back(MakeLine(items, begin, end));
        paragraph.width = std::max(paragraph.width, line.width);
        paragraph.height += line.scale * format.lineHeight;
        // Starts from the untrimmed end, so blanks at a break are not carried to the next line.
        begin = wordStart = end;
        width = 0;
    };
    for (int i = 0; i < Count(items);) {
        width += items[i].glyph.advance;
        if (items[i].character == '\n') {
            // The line break belongs to the line it ends, where MakeLine trims it.
            endLine(++i);
        } else if (items[i].IsBlank()) {
            wordStart = ++i;
        } else if (format.wrap && width > maxWidth * Slack && i > begin) {
            // The word began the line and still does not fit, so it is broken here, in its middle.
            paragraph.splitsAWord |= wordStart == begin;
            if (wordStart > begin) i = wordStart;
            endLine(i);
        } else {
            ++i;
        }
    }
    // After a final line break this adds an empty line, which counts towards the height.
    if (!items.empty()) endLine(Count(items));
    return paragraph;
}

/// The value nearest to `bad`, coming from `good`, for which the test still holds.
template <class Test>
float Bisect(float good, float bad, Test holds) {
    // `good` is never tested: if every middle fails, it comes back unchanged. Nine halvings leave
    // 1/512 of the range, so between 20 and 56 the answer is within about 0.07.
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (good + bad) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    return good;
}

bool FitsAt(const std::vector<Item>& items, const TextFormat& format, Vec2 box, float size) {
    const Vec2 room = box / size;
    const Paragraph paragraph = BreakLines(items, room.x, format);
    // The room between lines beyond one font size is not needed after the last line, so two lines
    // at 1.15 need 2.15, not 2.3. A split word counts as not fitting, which makes the text shrink
    // first.
    const float leading = std::max(format.lineHeight - 1, 0.0f);
    return !paragraph.splitsAWord && paragraph.width <= room.x * Slack && paragraph.height - leading <= room.y * Slack;
}

float FittingSize(const std::vector<Item>& items, const TextFormat& format, Vec2 box) {
    const auto fits = [&](float size) { return FitsAt(items, format, box, size); };
    const bool shrinks = format.minSize > 0 && format.minSize < format.size;
    // Text is never enlarged. If even minSize does not fit, the search returns minSize.
    return shrinks && !fits(format.size) ? Bisect(format.minSize, format.size, fits) : format.size;
}

/// A line too wide for the width (in font sizes): its first characters and "..", as many as fit, with no blank before
/// the dots.
std::vector<Item> CutWithDots(std::vector<Item> items, float width, float letterSpacing) {
    std::vector<Item> dots = ShapeItems(Markup::Literal(".."), letterSpacing);
    const auto widthOf = [](const std::vector<Item>& some) {
        float sum = 0;
        for (const Item& item : some) sum += item.glyph.advance;
        return sum;
    };
    float kept = widthOf(items);
    // The caller also comes here when only the height is exceeded, and then nothing is cut.
    if (kept <= width * Slack) return items;
    const float room = width * Slack - widthOf(dots);
    // If the dots alone are too wide, `room` is negative and all items go, leaving just the dots.
    while (!items.empty() && (kept > room || items.back().IsBlank())) {
        kept -= items.back().glyph.advance;
        items.pop_back();
    }
    // Both dots take the place of the first character removed.
    const int after = items.empty() ? 0 : items.back().glyph.character + 1;
    for (Item& dot : dots) {
        dot.glyph.character = after;
        items.push_back(dot);
    }
    return items;
}

/// The same number of lines, as even as they can be, so that centred text leaves no word alone on the last.
Paragraph Balanced(const std::vector<Item>& items, const Paragraph& greedy, const TextFormat& format) {
    // Narrows towards half the width while the number of lines holds. With advances of 1, "aaaa
    // bbbb" over "cc" is 9 and 2 wide; near width 7 it becomes "aaaa" over "bbbb cc", 4 and 7.
    const float width = Bisect(greedy.width, greedy.width / 2, [&](float narrower) {
        const Paragraph paragraph = BreakLines(items, narrower, format);
        return !paragraph.splitsAWord && paragraph.lines.size() == greedy.lines.size();
    });
    return BreakLines(items, width, format);
}

void Place(TextLayout& layout, const std::vector<Item>& items, const Paragraph& paragraph, const TextFormat& format,
           Vec2 box) {
    const float size = layout.fontSize;
    // Relies on the order of the enums: 0, 1 and 2 become 0, 0.5 and 1, the share of the free room
    // that goes before the text.
    const Vec2 share = Vec2(int(format.align), int(format.verticalAlign)) / 2.0f;
    float top = box.y / 2 - (box.y - layout.size.y) * share.y;
    for (const Line& line : paragraph.lines) {
        const float height = line.scale * format.lineHeight * size;
        // The pen starts on the baseline, with y pointing up. At size 100 a line is 115 high and
        // its capitals 72, so the baseline is 93.5 below the top and the capitals are centred at
        // 57.5.
        Vec2 pen{-box.x / 2 + (box.x - line.width * size) * share.x,
                 top - (height + CapHeight * line.scale * size) / 2};
        for (int i = line.begin; i < line.end; ++i) {
            PlacedGlyph glyph = items[i].glyph;
            glyph.size *= size;
            glyph.advance *= size;
            glyph.position = pen + items[i].offset * size + Vec2(glyph.advance / 2, 0);
            pen.x += glyph.advance;
            // Blanks move the pen but are not stored, so a glyph's index is not its character's
            // index.
            if (!items[i].IsBlank()) layout.glyphs.push_back(glyph);
        }
        top -= height;
    }
}

/// Lays the middle line of the text on an arc that is centred, top to bottom, on where that line was.
void Bend(TextLayout& layout, float degrees) {
    // The arc is as long as the text: a width of 314 over 90 degrees gives a radius of about 200.
    // Negative degrees give a negative radius, which bends the text the other way with the same
    // formulas.
    const float radius = layout.size.x / Radians(degrees);
    const float sag = radius * (1 - std::cos(Radians(degrees) / 2));
    for (PlacedGlyph& glyph : layout.glyphs) {
        const float angle = glyph.position.x / radius;
        glyph.position = Vec2(std::sin(angle), std::cos(angle)) * (radius + glyph.position.y);
        // Puts the middle half the sag above the old line and the ends half below, about 29 each
        // way in that example.
        glyph.position.y += sag / 2 - radius;
        glyph.turn = -angle;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout{.fontSize = format.size};
    // A size of zero would be divided by below.
    if (text.empty() || format.size <= 0) return layout;

    const Markup markup = format.markup ? Markup::Parse(text, format.size) : Markup::Literal(text);
    std::vector<Item> items = ShapeItems(markup, format.letterSpacing);
    layout.fontSize = FittingSize(items, format, box);
    if (format.cutsWithDots && !format.wrap && !FitsAt(items, format, box, layout.fontSize)) {
        items = CutWithDots(std::move(items), box.x / layout.fontSize, format.letterSpacing);
    }
    Paragraph paragraph = BreakLines(items, box.x / layout.fontSize, format);
    // Only the breaks change; the font size stays as found.
    if (format.align == TextAlign::Center && paragraph.lines.size() > 1) paragraph = Balanced(items, paragraph, format);

    layout.lineCount = Count(paragraph.lines);
    layout.size = Vec2(paragraph.width, paragraph.height) * layout.fontSize;
    // Replaces only the unbounded sides: a box of 400 by Unbounded around a text 300 by 64 becomes
    // 400 by 64.
    Place(layout, items, paragraph, format, glm::mix(box, layout.size, glm::greaterThanEqual(box, Vec2(Unbounded))));
    // A curve or width of zero has no usable radius, and Bend would divide by zero.
    if (format.curve != 0 && layout.size.x > 0) Bend(layout, format.curve);
    return layout;
}

}  // namespace engine
