/*
 * Checks the registries through which features announce themselves by name. A registry is created
 * with its names in a fixed order, Add fills them in whatever order the calls come, and Entries
 * gives back the filled ones in the fixed order or throws. The last two tests pin that order for
 * the game's own registries.
 */
#include <gtest/gtest.h>

#include "game/foundation/registry/DebugCategories.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/registry/Registry.h"

using namespace vintral;

namespace {

std::vector<std::string> FilledNames(const auto& registry) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry.Entries()) names.emplace_back(name);
    return names;
}

}  // namespace

TEST(RegistryTest, GivesWhatWasAddedInItsOwnOrderAndRefusesANameItDoesNotHold) {
    Registry<int> registry{"The test", {"first", "second", "third"}};
    EXPECT_TRUE(registry.Add("third", 3));
    // Added after "third" but declared before it, so it comes out first. The unfilled "second" is
    // left out and is no error.
    EXPECT_TRUE(registry.Add("first", 1));
    const auto entries = registry.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string_view, int>{"first", 1}));
    EXPECT_EQ(entries[1], (std::pair<std::string_view, int>{"third", 3}));
    EXPECT_FALSE(registry.IsFilled("second"));

    for (const char* stray : {"fourth", "first"}) {
        // Each round needs a new registry, so that an undeclared name and a name filled twice are
        // each tested alone. Add lets both pass, and Entries reports them.
        Registry<int> spoiled{"The test", {"first"}};
        spoiled.Add("first", 1);
        spoiled.Add(stray, 2);
        EXPECT_THROW(spoiled.Entries(), std::logic_error) << stray;
    }
}

TEST(RegistryTest, EveryFeatureOfTodayInstallsFromItsFolderInTheGameScenesOrder) {
    // The later features install after these, each from its own folder, so only today's are pinned.
    const std::vector<std::string> today{"Configuration", "Sound",    "Popups",    "Effects", "Economy",
                                         "Startup",       "Board",    "Rendering", "Levels",  "Collection",
                                         "Menus",         "Boosters", "Ads"};
    const std::vector<std::string> filled = FilledNames(GameSceneInstallers());
    // Stops the test here if there are too few names, because the range built below would run past
    // the end.
    ASSERT_GE(filled.size(), today.size());
    EXPECT_EQ(std::vector(filled.begin(), filled.begin() + std::ssize(today)), today);
    EXPECT_EQ(LaterScenes().Names().front(), "DailyPuzzleScene");
    EXPECT_NO_THROW(LaterScenes().Entries());
}

TEST(RegistryTest, TheDeveloperMenusCategoriesAreInTheMenusOrder) {
    EXPECT_EQ(DebugCategories().Names(),
              (std::vector<std::string>{"Generic", "Migration", "Life", "Inventory", "Battle Pass", "Magic Needle",
                                        "Dozeru Riva", "T/S Offer", "Server Time", "Segmentation", "Player Stats",
                                        "Rope Race", "Free Booster", "League", "Collection", "Daily Puzzle"}));
    // Entries throws on a name that was not declared or was filled twice, so this covers every
    // category registered in the program.
    EXPECT_NO_THROW(DebugCategories().Entries());
}
