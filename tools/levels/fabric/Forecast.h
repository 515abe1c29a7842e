#pragma once

#include "levels/fabric/Plan.h"

/// Guesses, on the Knitting model, at how a level will play.
namespace levels {

/// How the plan itself fares.
struct PlanForecast {
    /// Slots lacking, summed over its moves.
    int shortage = 0;
    /// Bobbins that wait after a move, on average.
    double crowding = 0;
    /// The share of its moves that leave part of a block. The model is least sure of those.
    double raggedness = 0;
};

struct PlayerForecast {
    double wins = 0;
    /// Slots to spare at the tightest moment of a play, on average.
    double leeway = 0;
};

/// The plan keeps `spareSlots` free, where its obstacles allow.
PlanForecast ForecastPlan(const Plan& plan, const Blocks& blocks, int spareSlots);
/// Of the player by whom levels are graded.
PlayerForecast ForecastNaivePlayer(const Plan& plan, const Blocks& blocks, int extraSlots);
/// Of one who reads the part of the fabrics that is on the screen. A fair level rewards that.
PlayerForecast ForecastCarefulPlayer(const Plan& plan, const Blocks& blocks, int extraSlots);

}  // namespace levels
