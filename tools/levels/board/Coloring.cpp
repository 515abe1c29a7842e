#include "levels/board/Coloring.h"

#include "engine/core/Lists.h"
#include "levels/Named.h"
#include "levels/board/Draft.h"

using namespace engine;
using vintral::BobbinColor;

namespace levels {
namespace {

using enum BobbinColor;

/// A level takes the first colours of one of these. Look-alikes come last, and grey is left to hidden bobbins.
const std::vector<std::vector<BobbinColor>> Palettes = {
    {Red, Yellow, Blue, Green, Purple, Orange, Pink, White, DarkBlue, Brown, DarkGreen, Black},
    {Pink, Blue, Yellow, Purple, Green, White, Red, Orange, DarkGreen, DarkBlue, Brown, Black},
    {Blue, Pink, Orange, DarkBlue, Yellow, Red, Green, White, Purple, Brown, DarkGreen, Black},
    {Green, Yellow, Red, Purple, Blue, White, Orange, Brown, DarkGreen, Pink, DarkBlue, Black},
    {Purple, Yellow, Turquoise, Pink, Orange, DarkBlue, White, Red, DarkGreen, Brown, LightGreen, Black},
    {Orange, Turquoise, Red, Yellow, DarkGreen, White, Purple, Brown, Pink, DarkBlue, LightGreen, Black},
    {Red, White, Green, Blue, Yellow, Pink, DarkBlue, Orange, Purple, DarkGreen, Brown, Black},
    {Pink, Green, Purple, Orange, Blue, Yellow, DarkGreen, Red, White, DarkBlue, Brown, Black},
};

/// A cell as a pattern sees it.
struct Spot {
    int column;
    int row;
    /// Columns from the middle, to either side.
    int out;
    /// Rows from the middle, either way.
    int away;
};

/// Cells with the same two numbers get one colour. The second number is used only as far as needed to show them all.
struct Pattern {
    std::string_view name;
    std::pair<int, int> (*region)(Spot spot);
};

constexpr Pattern Patterns[] = {
    {"rows", [](Spot s) { return std::pair(s.row, 2 * s.out); }},
    {"columns", [](Spot s) { return std::pair(s.out, s.row); }},
    {"rings", [](Spot s) { return std::pair(std::max(s.out, s.away), s.row); }},
    {"diamonds", [](Spot s) { return std::pair(s.out + s.away, s.row); }},
    {"chevrons", [](Spot s) { return std::pair(s.row + s.out, 2 * s.out); }},
    {"arches", [](Spot s) { return std::pair(s.row - s.out, 2 * s.out); }},
    {"slants", [](Spot s) { return std::pair(s.row + s.column, s.row); }},
    {"tiles", [](Spot s) { return std::pair(s.row / 2 * 2 + s.out / 2, 4 * (s.out % 2)); }},
    {"checks", [](Spot s) { return std::pair(s.row / 2 * 2 + (s.row + s.out) % 2, 2 * s.out); }},
    {"bricks", [](Spot s) { return std::pair(3 * s.row + (s.out + s.row % 2) / 2, 0); }},
    {"posts", [](Spot s) { return std::pair(4 * ((s.row + s.out % 2) / 2) + s.out, 0); }},
    {"quilt", [](Spot s) { return std::pair(4 * s.away + s.out, s.row); }},
};

Spot SpotOf(const Draft& draft, int cell) {
    const int column = cell % draft.Width();
    const int row = cell / draft.Width();
    return {column, row, std::abs(2 * column - draft.Width() + 1) / 2, std::abs(2 * row - draft.Height() + 1) / 2};
}

/// The cells that have each pair of numbers.
using Regions = std::map<std::pair<int, int>, std::vector<int>>;

/// The pattern's second number counts in steps of `grain`.
Regions Divide(const Draft& draft, const Pattern& pattern, int grain) {
    Regions regions;
    for (int cell = 0; cell < Count(draft.uses); ++cell) {
        const auto [main, part] = pattern.region(SpotOf(draft, cell));
        if (draft.uses[cell] == Draft::Use::Free) regions[{part / grain, main}].push_back(cell);
    }
    return regions;
}

/// Every colour gets a region, and none gets twice its share from one.
bool AreFineEnough(const Regions& regions, int colorCount) {
    int total = 0;
    int largest = 0;
    for (const auto& [numbers, cells] : regions) {
        total += Count(cells);
        largest = std::max(largest, Count(cells));
    }
    return Count(regions) >= colorCount && largest * colorCount < 2 * total;
}

}  // namespace

void ColorBobbins(Draft& draft, int colorCount, std::string_view pattern, RandomGenerator& random) {
    const std::vector<BobbinColor> colors = random.Pick(Palettes);
    for (int i = 0; i < colorCount; ++i) draft.palette.push_back(static_cast<int>(colors.at(i)));
    random.Shuffle(draft.palette);

    constexpr int Coarsest = 8;
    Regions regions;
    for (int grain = Coarsest; grain > 0 && !AreFineEnough(regions, colorCount); grain /= 2) {
        regions = Divide(draft, FindNamed(Patterns, pattern), grain);
    }

    draft.level.grid.bobbinIds.assign(draft.uses.size(), vintral::NoColor);
    int next = 0;
    for (const auto& [numbers, cells] : regions) {
        for (const int cell : cells) draft.level.grid.bobbinIds[cell] = draft.palette[next % colorCount];
        ++next;
    }
}

}  // namespace levels
