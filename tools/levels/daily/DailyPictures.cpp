/*
 * Draws each day's emoji as a small square picture in a few yarn colours, and lists the days
 * themselves. DrawPicture crops the glyph to its visible part, shrinks it, matches each pixel to a
 * yarn, then drops the rarer yarns and matches their pixels again. Days reads the calendar from
 * days.txt, and ChosenDays picks from it by name or range. ContactSheet works from the picture
 * files, so they must have been written before it can show them.
 */
#include "levels/daily/DailyPictures.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/render/paint/SpriteSource.h"
#include "game/foundation/materials/Palette.h"
#include "levels/Campaign.h"
#include "playtest/Failure.h"

using namespace engine;

namespace levels::daily {
namespace {

/// Yarn colours that are told apart at a glance, and black and a pale tan for outlines and skin.
constexpr int PictureYarns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 38, 20};
/// An emoji's pixel less opaque than this is left out, so that the edges stay crisp.
constexpr int OpaqueEnough = 128;

using Rgb = glm::vec3;

Rgb YarnRgb(int yarn) {
    const Color colour = vintral::Palette::Yarn(yarn);
    return {colour.r * 255, colour.g * 255, colour.b * 255};
}

/// Weighted towards green, as the eye is.
float Distance(Rgb a, Rgb b) {
    const Rgb d = a - b;
    return 2 * d.r * d.r + 4 * d.g * d.g + 3 * d.b * d.b;
}

// The first of equally near yarns wins. The list must hold at least one.
int NearestOf(Rgb colour, const std::vector<int>& yarns) {
    int best = yarns.front();
    for (const int yarn : yarns) {
        if (Distance(colour, YarnRgb(yarn)) < Distance(colour, YarnRgb(best))) best = yarn;
    }
    return best;
}

/// The thing alone, without the font's margin, shrunk until its longer side fills the picture.
Bitmap Fitted(const Bitmap& glyph) {
    // The bounds start inside out, so the first opaque pixel sets both. If there is none, high
    // stays at -1, which the test below catches.
    Vec2i low = glyph.size;
    Vec2i high{-1, -1};
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            if (glyph.At(x, y).a < OpaqueEnough) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x, y));
        }
    }
    if (high.x < 0) playtest::Fail("the emoji is empty");
    // Both bounds belong to the thing, hence the 1: columns 3 to 10 are 8 wide.
    Bitmap cropped(high - low + 1);
    for (int y = 0; y < cropped.size.y; ++y) {
        for (int x = 0; x < cropped.size.x; ++x) cropped.At(x, y) = glyph.At(low.x + x, low.y + y);
    }
    const float shrink = float(PictureSide) / float(std::max(cropped.size.x, cropped.size.y));
    // The shorter side shrinks by the same factor, and is held to at least one pixel, since a very
    // thin shape could round to 0.
    return cropped.Shrunk(glm::max(Vec2i(glm::round(Vec2(cropped.size) * shrink)), Vec2i(1)));
}

}  // namespace

std::string Day::Key() const {
    return fmt::format("{:02}-{:02}", month, day);
}

// Each line holds a date such as 02-29, a space and the emoji. A line with a part missing throws
// from at(), and the total has to include 29 February.
std::vector<Day> Days() {
    std::vector<Day> days;
    for (const std::string& line : Split(ReadText(ProjectFile("tools/levels/daily/days.txt")), '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> words = Split(line, ' ');
        const std::vector<int> date = SplitInts(words.at(0), '-');
        days.push_back({date.at(0), date.at(1), words.at(1)});
    }
    if (days.size() != 366) playtest::Fail("days.txt names {} days, not 366", days.size());
    return days;
}

// A name is one day or a range such as 01-05..01-09; cut at the dots, its first and last pieces
// are the ends, and a single day is both. Ranges follow the order of days.txt and do not wrap
// round to its start. A day covered by two names is chosen twice.
std::vector<Day> ChosenDays(const std::vector<std::string>& names) {
    const std::vector<Day> all = Days();
    if (names.empty()) return all;
    std::vector<Day> chosen;
    for (const std::string& name : names) {
        const std::vector<std::string> ends = Split(name, '.');
        const std::string first = ends.front();
        const std::string last = ends.back();
        bool inside = false;
        for (const Day& day : all) {
            // The start is tested before the day is taken and the end after, so both ends are
            // included and a single day yields itself.
            if (day.Key() == first) inside = true;
            if (inside) chosen.push_back(day);
            if (day.Key() == last) inside = false;
        }
    }
    if (chosen.empty()) playtest::Fail("no day is named so");
    return chosen;
}

std::filesystem::path LevelPath(const Day& day) {
    return ProjectFile(fmt::format("assets/levels/daily/{}.json", day.Key()));
}

std::filesystem::path PicturePath(const Day& day) {
    return ProjectFile(fmt::format("tools/levels/daily/pictures/{}.png", day.Key()));
}

StraightPixels DrawPicture(const Day& day) {
    const std::unique_ptr<SpriteSource> glyph = SpriteSource::FromEmoji(day.emoji);
    if (!glyph) playtest::Fail("the font has no one picture for {}", day.emoji);
    const Bitmap drawn = Fitted(glyph->Rasterize(glyph->FinestSide()));

    // Centred on a square, each opaque pixel in its nearest yarn.
    StraightPixels picture{{PictureSide, PictureSide}, std::vector<StraightPixels::Pixel>(PictureSide * PictureSide)};
    // Whole-number halves: with 5 pixels to spare, 2 go before the drawing and 3 after it.
    const Vec2i offset = (picture.size - drawn.size) / 2;
    const std::vector<int> all(std::begin(PictureYarns), std::end(PictureYarns));
    // -1 marks a pixel that stays transparent, which the last loop skips.
    std::vector<int> yarnOf(picture.pixels.size(), -1);
    std::vector<Rgb> rgbOf(picture.pixels.size());
    std::map<int, int> counts;
    for (int y = 0; y < drawn.size.y; ++y) {
        for (int x = 0; x < drawn.size.x; ++x) {
            const Bitmap::Texel texel = drawn.At(x, y);
            if (texel.a < OpaqueEnough) continue;
            // The texels have their colour multiplied by alpha, which this undoes: 100 at alpha
            // 200 becomes 127.5. The test above keeps the divisor at 128 or more.
            const Rgb straight = Rgb(texel.r, texel.g, texel.b) * (255.0f / float(texel.a));
            const size_t at = size_t(y + offset.y) * PictureSide + (x + offset.x);
            rgbOf[at] = straight;
            yarnOf[at] = NearestOf(straight, all);
            ++counts[yarnOf[at]];
        }
    }

    // The most used colours stay, as long as they are used enough.
    std::vector<std::pair<int, int>> byUse;
    for (const auto& [yarn, count] : counts) byUse.emplace_back(count, yarn);
    // Pairs sort by count first, so between equally used yarns the higher number comes first and
    // the result is the same on every run.
    std::ranges::sort(byUse, std::greater{});
    std::vector<int> kept;
    for (const auto& [count, yarn] : byUse) {
        // The most used yarn is kept even below FewestPixels, as in a tiny drawing, so NearestOf
        // never gets an empty list.
        if (Count(kept) < MostColors && (count >= FewestPixels || kept.empty())) kept.push_back(yarn);
    }
    for (size_t at = 0; at < yarnOf.size(); ++at) {
        if (yarnOf[at] == -1) continue;
        // Matched from the pixel's original colour, not from the yarn it loses, so that the first
        // rounding does not add to the second.
        if (!Contains(kept, yarnOf[at])) yarnOf[at] = NearestOf(rgbOf[at], kept);
        const Rgb yarn = YarnRgb(yarnOf[at]);
        picture.pixels[at] = {uint8_t(std::lround(yarn.r)), uint8_t(std::lround(yarn.g)), uint8_t(std::lround(yarn.b)),
                              255};
    }
    return picture;
}

StraightPixels ContactSheet(const std::vector<Day>& days, int scale) {
    constexpr int Gap = 1;
    constexpr int PerRow = 31;
    constexpr StraightPixels::Pixel Table{143, 122, 224, 255};
    const int tile = PictureSide + Gap;
    const int rows = 12;
    StraightPixels sheet{{(PerRow * tile + Gap) * scale, (rows * tile + Gap) * scale}, {}};
    sheet.pixels.assign(size_t(sheet.size.x) * sheet.size.y, Table);
    for (const Day& day : days) {
        const std::optional<StraightPixels> picture = StraightPixels::Read(PicturePath(day));
        if (!picture) continue;
        // Days run along x and months along y in reverse: 1 December gets tile (0, 0) and 31
        // January tile (30, 11). The sheet is one gap larger than its tiles, so that there is a
        // gap on every side.
        const Vec2i corner{(day.day - 1) * tile + Gap, (rows - day.month) * tile + Gap};
        for (int y = 0; y < picture->size.y; ++y) {
            for (int x = 0; x < picture->size.x; ++x) {
                const StraightPixels::Pixel pixel = picture->At(x, y);
                // Transparent pixels let the table colour show, and a day whose picture cannot be
                // read leaves its whole tile in that colour.
                if (pixel.a == 0) continue;
                // Each picture pixel becomes a block of scale by scale, so at scale 4 it fills 16
                // pixels of the sheet.
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx)
                        sheet.At((corner.x + x) * scale + dx, (corner.y + y) * scale + dy) = pixel;
                }
            }
        }
    }
    return sheet;
}

}  // namespace levels::daily
