/*
 * Draws the grades as one SVG text. X and Y turn a level id and a percentage into pixels, and the
 * axes, legend, line and dots all go through them, so a change of scale there moves everything
 * together. PlotDifficulty gathers the points and dots in one pass and then puts the pieces
 * together in painting order.
 */
#include "levels/review/Plot.h"

#include "engine/core/Lists.h"
#include "levels/Campaign.h"

namespace levels {
namespace {

constexpr int Margin = 50;
constexpr int LevelWidth = 4;
constexpr int PercentHeight = 3;
constexpr int LegendPitch = 120;
/// In the order of Tier.
constexpr std::string_view TierColors[] = {"#4cc463", "#f2b01e", "#3d8bf2", "#ee4b4b", "#6a2bb8"};

int X(int id) {
    return Margin + id * LevelWidth;
}

int Y(int wins) {
    // SVG's y grows downwards, so the share is turned over: 100 % lies at 50 and 0 % at 350.
    return Margin + (100 - wins) * PercentHeight;
}

std::string Label(int x, int y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{}' y='{}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Dot(int x, int y, Tier tier) {
    return fmt::format("<circle cx='{}' cy='{}' r='3.5' fill='{}'/>\n", x, y, TierColors[static_cast<int>(tier)]);
}

std::string Axes() {
    std::string svg;
    for (int wins = 0; wins <= 100; wins += 25) {
        svg += fmt::format("<path d='M{} {}H{}' stroke='#e6dccb'/>\n", X(0), Y(wins), X(LevelCount()));
        svg += Label(X(0) - 6, Y(wins) + 4, "end", fmt::format("{} %", wins));
    }
    for (int id = 25; id <= LevelCount(); id += 25) svg += Label(X(id), Y(0) + 22, "middle", std::to_string(id));
    return svg;
}

std::string Legend() {
    std::string svg = Label(X(0), Margin / 2, "start", "Wins of the naive player, by level");
    // Starts one LegendPitch per tier to the left of the last level, so the legend ends near the
    // right edge however many tiers there are.
    int x = X(LevelCount()) - engine::Count(Tiers) * LegendPitch;
    for (const TierRules& rules : Tiers) {
        svg += Dot(x, Margin / 2 - 4, rules.tier) + Label(x + 10, Margin / 2, "start", rules.name);
        x += LegendPitch;
    }
    return svg;
}

}  // namespace

std::string PlotDifficulty(const Grades& grades) {
    std::string points;
    std::string dots;
    // Grades is a map, so the ids come in ascending order and the line runs from left to right.
    for (const auto& [id, wins] : grades) {
        points += fmt::format("{},{} ", X(id), Y(wins));
        dots += Dot(X(id), Y(wins), TierOf(id).tier);
    }
    // What comes later is painted over what comes before: the background first, and the dots after
    // the line that joins them.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='13'>\n"
        "<rect width='100%' height='100%' fill='#fffaf0'/>\n{}{}"
        "<polyline points='{}' fill='none' stroke='#d9c9ae'/>\n{}</svg>\n",
        X(LevelCount()) + Margin / 2, Y(0) + Margin, Axes(), Legend(), points, dots);
}

}  // namespace levels
