#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The level designers' operations, run on a campaign level that the real game has loaded.
namespace levels::design {

enum class Operation {
    /// Deals the bobbins' colours out to other cells.
    ShuffleColors,
    /// Reads each fabric's blocks of four rows, shuffles them and knits them again.
    RefillFabrics,
    /// Logs each fabric's knots by colour.
    CountKnots,
    /// Logs the closest colour to each of the level's, then the colours that could stand in for `selected`.
    AnalyzeColors,
};

struct Request {
    Operation operation;
    /// The name of a bobbin colour, for AnalyzeColors.
    std::string selected = "Pink";
    /// Where a changed level is written as ID.json; nowhere when empty.
    std::filesystem::path out;
};

/// Prints what the operation logs, and writes the level when it changes it.
void Run(int id, const Request& request);

}  // namespace levels::design
