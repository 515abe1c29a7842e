#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/paint/StraightPixels.h"

/// The pictures of the daily levels: a thing for each day of a year with 29 February, drawn from the colour emoji
/// font at the reference size in a few of the yarn colours.
namespace levels::daily {

inline constexpr int PictureSide = 25;
/// Colours that a picture keeps; the rest join their nearest.
inline constexpr int MostColors = 6;
/// A colour with fewer pixels than this joins its nearest.
inline constexpr int FewestPixels = 12;

struct Day {
    int month = 1;
    int day = 1;
    std::string emoji;

    /// "03-10", as the level file is named.
    std::string Key() const;
};

/// The year's days in order, from tools/levels/daily/days.txt.
std::vector<Day> Days();
/// Those named as "03-10" or "03-01..03-31"; all when none is named.
std::vector<Day> ChosenDays(const std::vector<std::string>& names);

std::filesystem::path LevelPath(const Day& day);
std::filesystem::path PicturePath(const Day& day);

/// Fails when the font has no single picture for the day's emoji.
engine::StraightPixels DrawPicture(const Day& day);
/// All the pictures, a month a row, each pixel a square of `scale`.
engine::StraightPixels ContactSheet(const std::vector<Day>& days, int scale);

}  // namespace levels::daily
