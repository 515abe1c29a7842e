/*
 * Builds a Recipe from text tables in the recipes folder. Of finds the level's line in
 * campaign.txt, reads its words in a fixed order, and follows the first word either to a sketch
 * file or to a line of shapes.txt. Each lookup reads its table from disk again.
 */
#include "levels/Recipe.h"

#include "engine/core/Strings.h"
#include "levels/Campaign.h"
#include "levels/Named.h"
#include "levels/Obstacle.h"
#include "playtest/Args.h"
#include "playtest/Failure.h"

using namespace engine;
using playtest::Args;
using playtest::Fail;

namespace levels {
namespace {

std::string ReadRecipeFile(std::string_view name) {
    return ReadText(ProjectFile("tools/levels/recipes") / name);
}

/// What follows `key` on the line of the table that begins with it.
std::string LookUp(std::string_view table, const std::string& key) {
    for (const std::string& line : Split(ReadRecipeFile(table), '\n')) {
        // The space after the key keeps level 1 from matching the line of level 10. It stays at
        // the front of what is returned.
        if (line.starts_with(key + " ")) return line.substr(key.size());
    }
    Fail("{} has no line for {}", table, key);
}

std::vector<std::string> ReadShape(const std::string& name) {
    const std::string line = LookUp("shapes.txt", name);
    std::vector<std::string> rows;
    for (Args words(line); !words.AtEnd();) {
        rows.push_back(words.Word());
        // Cells are later numbered by row and width, which works only when all rows are equally
        // long.
        if (rows.back().size() != rows.front().size()) Fail("the rows of {} differ in length", name);
    }
    return rows;
}

/// "pipe", or "pipe*2".
Recipe::Ingredient ReadIngredient(const std::string& word) {
    // "pipe*2" splits into "pipe" and "2"; a bare "pipe" counts as 1.
    const std::vector<std::string> parts = Split(word, '*');
    return {&FindNamed(Obstacles(), parts.front()), parts.size() > 1 ? Args(parts[1]).Int() : 1};
}

}  // namespace

Recipe Recipe::Of(int id) {
    const std::string line = LookUp("campaign.txt", std::to_string(id));
    Args words(line);
    Recipe recipe{.id = id};
    const std::string shape = words.Word();
    // A hand-made level needs nothing but its sketch, so the words after it are not read.
    if (shape.ends_with(".level")) {
        recipe.sketch = ReadRecipeFile(shape);
        return recipe;
    }
    recipe.shape = ReadShape(shape);
    recipe.colors = words.Int();
    recipe.coloring = words.Word();
    recipe.fabrics = words.Int();
    recipe.weave = words.Word();
    recipe.wins = words.Int();
    recipe.seed = words.Int();
    while (!words.AtEnd()) recipe.obstacles.push_back(ReadIngredient(words.Word()));
    return recipe;
}

}  // namespace levels
