/*
 * Measures how easily the colours of a level can be told apart, using the material colours of the
 * bobbins. Analyze gathers the distinct colours on the board into colorsInLevel and logs the
 * nearest neighbour of each. SuggestReplacementsForSelectedColor then works from that list, so it
 * reflects the board as it was at the last analysis. Both measure with ColorDifference.
 */
#include "game/devtools/design/LevelColorAnalyzer.h"

#include "engine/core/EnumNames.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {
namespace {

/// Pink to Red3; the colours after them never stand in for another.
constexpr int CandidateCount = static_cast<int>(BobbinColor::Red3) + 1;
/// A candidate must be further than this from every colour it would join.
constexpr float LeastDistance = 20;

}  // namespace

// The mean of the three channel differences, as a percentage: pure red against pure green gives (1
// + 1 + 0) / 3 * 100, about 66.7.
float LevelColorAnalyzer::ColorDifference(Color col1, Color col2) {
    return (std::abs(col1.r - col2.r) + std::abs(col1.g - col2.g) + std::abs(col1.b - col2.b)) / 3 * 100;
}

// Takes x as hue and y as saturation and weighs them equally: 0.5 apart in hue alone gives 25.
float LevelColorAnalyzer::HSVDifference(Vec3 col1, Vec3 col2) {
    return (std::abs(col1.x - col2.x) + std::abs(col1.y - col2.y)) * 0.5f * 100;
}

Color LevelColorAnalyzer::MainColor(BobbinColor color) {
    return MaterialManager::Instance()->GetBobbingMaterial(static_cast<int>(color)).color;
}

std::map<BobbinColor, float> LevelColorAnalyzer::CompareColors(BobbinColor color,
                                                               const std::vector<BobbinColor>& colorsToCompare) const {
    // Keyed by colour, so a colour listed twice appears once, and the result is in enum order, not
    // by difference.
    std::map<BobbinColor, float> differences;
    for (const BobbinColor other : colorsToCompare)
        differences[other] = ColorDifference(MainColor(color), MainColor(other));
    return differences;
}

void LevelColorAnalyzer::Analyze() {
    gridManager = Scenes::Find<GridManager>();
    // Without a board the list from an earlier analysis is left as it was.
    if (!gridManager) return;
    colorsInLevel.clear();
    const auto add = [this](BobbinColor color) {
        if (!Contains(colorsInLevel, color)) colorsInLevel.push_back(color);
    };
    // Inactive cells are included, so colours that are not on show yet count as well.
    for (const Ref<GridCell>& cell : gridManager->node.GetAllInChildren<GridCell>(Inactive::Include)) {
        if (cell->GetBobbinId() == NoColor) continue;
        add(static_cast<BobbinColor>(cell->GetBobbinId()));
        for (const BobbinColor queued : cell->pipeModeColors) add(queued);
    }
    for (const BobbinColor color : colorsInLevel) {
        std::optional<std::pair<BobbinColor, float>> closest;
        for (const BobbinColor other : colorsInLevel) {
            if (other == color) continue;
            const float difference = ColorDifference(MainColor(color), MainColor(other));
            // The strict comparison keeps the colour found first when two are equally close.
            if (!closest || difference < closest->second) closest = {other, difference};
        }
        // A level of one colour has nothing to compare it with.
        if (!closest) continue;
        Log::Info("Closest color to {}: {} - {}", EnumName(color), EnumName(closest->first), closest->second);
    }
}

void LevelColorAnalyzer::SuggestReplacementsForSelectedColor() {
    // A copy, because colorsInLevel must keep the selected colour: it is what rules that colour
    // out as its own replacement below.
    std::vector<BobbinColor> references = colorsInLevel;
    std::erase(references, selectedColor);
    ConsoleCleared.Raise();
    // Without an analysis, or with the selected colour alone, there is nothing to keep a candidate apart from.
    if (references.empty()) return;

    std::vector<std::pair<BobbinColor, float>> suggestions;
    for (int value = 0; value < CandidateCount; ++value) {
        const auto candidate = static_cast<BobbinColor>(value);
        if (Contains(colorsInLevel, candidate)) continue;
        float nearest = std::numeric_limits<float>::max();
        float sum = 0;
        for (const BobbinColor reference : references) {
            const float difference = ColorDifference(MainColor(candidate), MainColor(reference));
            nearest = std::min(nearest, difference);
            sum += difference;
        }
        // The nearest colour decides whether a candidate is let in, and the mean only ranks it.
        // Differences of 25 and 45 pass with a score of 35; 15 and 90 are turned down although
        // their mean is 52.5.
        if (nearest > LeastDistance) suggestions.emplace_back(candidate, sum / Count(references));
    }
    // Largest mean first; equal scores stay in enum order.
    std::ranges::stable_sort(suggestions, std::greater{}, &std::pair<BobbinColor, float>::second);
    for (const auto& [candidate, score] : suggestions) Log::Info("{} : {}", EnumName(candidate), score);
}

}  // namespace vintral
