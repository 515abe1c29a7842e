#pragma once

#include <string>
#include <vector>

namespace levels {

struct Obstacle;

/// One line of recipes/campaign.txt: what a level is made from.
struct Recipe {
    struct Ingredient {
        const Obstacle* obstacle = nullptr;
        int count = 1;
    };

    /// Fails the job when there is no such line, or it is malformed.
    static Recipe Of(int id);

    int id = 0;
    /// The whole level, when it is made by hand; the rest is unused then.
    std::string sketch;

    /// Rows from the top, of 'o' for a bobbin, '.' for bare floor and '#' for a wall.
    std::vector<std::string> shape;
    int colors = 0;
    std::string coloring;
    int fabrics = 0;
    std::string weave;
    /// The share of its plays that the naive player should win, in per cent.
    int wins = 0;
    int seed = 0;
    std::vector<Ingredient> obstacles;
};

}  // namespace levels
