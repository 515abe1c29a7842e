/*
 * Saves a window's place to a temporary file and loads it back, then feeds the loader damaged
 * files.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/host/Folders.h"
#include "engine/host/WindowPlace.h"

using namespace engine;

TEST(WindowPlaceTest, KeepsFullScreenAndTheSizeAndForgivesABadFile) {
    const std::filesystem::path folder = Folders::MakeTemporary(), file = folder / "window.json";
    EXPECT_FALSE(WindowPlace::Load(file));

    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((WindowPlace{.fullscreen = true, .size = Vec2i(1600, 900)}.Save(file)));
    const auto place = WindowPlace::Load(file);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->fullscreen);
    EXPECT_EQ(place->size, Vec2i(1600, 900));

    for (const char* bad : {"{\"fullscreen\":", "[1, 2]", "{\"size\": \"large\"}"}) {
        ASSERT_TRUE(Paths::WriteFile(file, bad));
        const auto read = WindowPlace::Load(file);
        // Either outcome will do, nothing at all or a place with its defaults, but no half-read
        // value.
        EXPECT_TRUE(!read || (!read->fullscreen && !read->size)) << bad;
    }
    std::filesystem::remove_all(folder);
}
