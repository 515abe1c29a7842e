#pragma once

#include "engine/json/Record.h"

/// A daily level as its file holds it, made beforehand from a picture. Absent members keep their zero value.
/// These knot records are the daily board's own, not the main level file's.
namespace vintral::DailyPuzzleSystem {

struct PaletteColorData {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    JSON_MEMBERS(r, g, b, a)
};

struct KnotData {
    /// An index into the palette.
    int knotId = 0;
    float posX = 0;
    float posY = 0;
    float posZ = 0;

    JSON_MEMBERS(knotId, posX, posY, posZ)
};

/// The knots of one column, by rising depth: the first is the column's first knot.
struct SubColumnData {
    int subColumnIndex = 0;
    std::vector<KnotData> knots;

    JSON_MEMBERS(subColumnIndex, knots)
};

struct KnotHandlerData {
    int handlerIndex = 0;
    std::vector<SubColumnData> subColumns;

    JSON_MEMBERS(handlerIndex, subColumns)
};

struct GridBobbinData {
    int cellX = 0;
    int cellY = 0;
    /// An index into the palette.
    int colorId = 0;
    /// The knots it takes to be full. The bobbins of a colour together take all the knots of that colour.
    int knotCapacity = 0;

    JSON_MEMBERS(cellX, cellY, colorId, knotCapacity)
};

struct DailyPuzzleLevelData {
    int levelId = 0;
    float knotSpacing = 0;
    /// A value not above 0 counts as 1.
    float knotScale = 1;
    int sourceTextureResolution = 0;
    int gridColumnCount = 0;
    int bobbinKnotCapacity = 0;
    float gridCellSpacing = 0;
    int gridRows = 0;
    int gridColumns = 0;
    float gridManagerPosX = 0;
    float gridManagerPosY = 0;
    float gridManagerPosZ = 0;
    std::vector<PaletteColorData> palette;
    std::vector<KnotHandlerData> knotHandlers;
    std::vector<GridBobbinData> gridBobbins;

    JSON_MEMBERS(levelId, knotSpacing, knotScale, sourceTextureResolution, gridColumnCount, bobbinKnotCapacity,
                 gridCellSpacing, gridRows, gridColumns, gridManagerPosX, gridManagerPosY, gridManagerPosZ, palette,
                 knotHandlers, gridBobbins)
};

}  // namespace vintral::DailyPuzzleSystem
