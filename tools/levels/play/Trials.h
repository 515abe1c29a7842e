#pragma once

#include <optional>

#include "levels/play/Sitting.h"

/// Proof and grade, both from playing the real game.
namespace levels {

/// Fails the job unless the solution wins, with the slots that a player has by then and with the basic ones alone.
void Prove(const Level& level, const Solution& solution);

struct Grade {
    /// In per cent.
    int wins = 0;
    /// The moves of the last play that ended in a dead end which the game did not notice.
    std::optional<Solution> stall;
};

/// Twenty seeded plays by the naive player, who taps a random bobbin whose colour is at a front, or any when there is
/// none.
Grade Measure(const Level& level);
/// Fails the job when a play has stalled, or the level is too hard for its place in the campaign.
void CheckGrade(int id, const Grade& grade);
/// The first of those plays that wins with the basic slots.
std::optional<Solution> FindNaiveSolution(const Level& level);
/// Those of the naive player's plays that win, with the slots that a player has by then, as they are found.
void ForEachNaiveWin(const Level& level, const std::function<bool(const Solution& win)>& goOn);
/// Whether this play wins the level tap for tap: it fails at a tap that the level refuses, or that comes too late.
bool Repeats(const Level& level, const Solution& play);

}  // namespace levels
