#pragma once

#include <optional>

#include "levels/board/Draft.h"
#include "levels/fabric/Plan.h"

namespace levels {

struct Recipe;

/// Planned fabrics that are getting their obstacles. None of those changes the order of the knots.
struct Trimming {
    struct Fabric {
        /// Those that its record lists.
        std::vector<int> blocks;
        engine::Json members = engine::Json::Object();
    };

    /// The text of the finished level. Nothing when one of the recipe's obstacles finds no place.
    static std::optional<std::string> Finish(const Recipe& recipe, const Draft& draft, const Plan& plan,
                                             const Blocks& blocks, engine::RandomGenerator& random);

    /// A fabric takes one obstacle, since some of them renumber its rows. From the middle outwards.
    std::vector<int> PlainFabrics() const;

    Draft draft;
    const Plan& plan;
    const Blocks& blocks;
    engine::RandomGenerator& random;
    std::vector<Fabric> fabrics;
};

// Each gives one more fabric the obstacle, or says that none can take it.
bool HideRows(Trimming& trimming);
bool LockRow(Trimming& trimming);
bool AddGarage(Trimming& trimming);
bool StackLayers(Trimming& trimming);
bool CoverFabrics(Trimming& trimming);

}  // namespace levels
