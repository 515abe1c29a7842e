/*
 * Replays a plan's moves on a Knitting model and scores a layout by the bobbins left waiting.
 * ForecastPlan keeps to the plan's own order, while Simulation plays many times over, with a
 * Choice that narrows the open moves and a random pick among what remains. The seeds are fixed, so
 * equal input gives equal forecasts and two layouts can be compared.
 */
#include "levels/fabric/Forecast.h"

#include <bit>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "levels/fabric/Knitting.h"

using namespace engine;

namespace levels {
namespace {

constexpr int NaivePlays = 80;
constexpr int CarefulPlays = 10;
constexpr int BlocksInSight = 6;

/// Plays a plan's moves in whatever order a player chooses.
class Simulation {
public:
    /// Narrows the open moves down to those that the player thinks best.
    using Choice = MoveSet (Simulation::*)(const Knitting& knitting, MoveSet open) const;

    Simulation(const Plan& plan, const Blocks& blocks, int extraSlots)
        : _plan(plan), _blocks(blocks), _extraSlots(extraSlots) {
        // Bit i stands for move i in every MoveSet, so a plan may have at most 64 moves.
        for (int i = 0; i < Count(plan.moves); ++i) _movesOfColor[plan.moves[i].color] |= MoveSet(1) << i;
    }

    PlayerForecast Run(Choice choose, int plays) const {
        PlayerForecast forecast;
        for (int seed = 0; seed < plays; ++seed) {
            const int leeway = PlayOnce(choose, RandomGenerator(seed));
            forecast.wins += leeway >= 0 ? 1.0 / plays : 0;
            // A loss adds its -1 here, so an average of -1 means that every play was lost.
            forecast.leeway += static_cast<double>(leeway) / plays;
        }
        return forecast;
    }

    MoveSet ChooseNaively(const Knitting& knitting, MoveSet open) const {
        MoveSet served = 0;
        for (int fabric = 0; fabric < Count(_blocks); ++fabric) {
            if (const int color = knitting.ColorAt(fabric); color != vintral::NoColor) served |= _movesOfColor[color];
        }
        // When no open bobbin matches a front, all the open moves stay in play.
        return open & served ? open & served : open;
    }

    /// The bobbins that will be full soonest, or that uncover one that will.
    MoveSet ChooseCarefully(const Knitting& knitting, MoveSet open) const {
        const Knitting::ByColor nearness = Nearness(knitting);
        MoveSet best = 0;
        int bestScore = -1;
        for (MoveSet rest = open; rest; rest &= rest - 1) {
            const Plan::Move& move = First(rest);
            int uncovered = 0;
            for (MoveSet next = move.opens & ~open; next; next &= next - 1) {
                uncovered = std::max(uncovered, nearness[First(next).color]);
            }
            // A nearness of 5 that uncovers a 6 scores 21, as does a 7 that uncovers nothing. Ties
            // are all kept, for PlayOnce to pick from.
            const int score = 3 * nearness[move.color] + uncovered;
            if (score > bestScore) best = 0;
            if (score >= bestScore) best |= rest & -rest;
            bestScore = std::max(score, bestScore);
        }
        return best;
    }

private:
    const Plan::Move& First(MoveSet moves) const { return _plan.moves[std::countr_zero(moves)]; }

    /// For each colour, how near the front the blocks lie that one more bobbin would take.
    Knitting::ByColor Nearness(const Knitting& knitting) const {
        Knitting::ByColor owed = knitting.BlocksOwed();
        Knitting::ByColor nearness{};
        for (int depth = 0; depth < BlocksInSight; ++depth) {
            for (int fabric = 0; fabric < Count(_blocks); ++fabric) {
                const int color = knitting.ColorAt(fabric, depth);
                // The nearest blocks of a colour go to the bobbins already waiting, and only the
                // three after those count. With 2 owed and blocks at depths 0, 0, 1 and 3, the
                // last two give 5 + 3 = 8.
                if (color == vintral::NoColor || --owed[color] >= 0 || owed[color] < -BlocksInBobbin) continue;
                nearness[color] += BlocksInSight - depth;
            }
        }
        return nearness;
    }

    /// Slots to spare at the tightest moment; -1 for a loss.
    int PlayOnce(Choice choose, RandomGenerator random) const {
        Knitting knitting(_blocks);
        MoveSet seen = _plan.openAtStart;
        MoveSet played = 0;
        int leeway = Knitting::MostWaiting;
        for (const Plan::Move& turn : _plan.moves) {
            // Room goes by the turn, whichever move is chosen, and the 1 is for the bobbin about
            // to be played. With room 5 and no extra slots, 4 waiting leave a leeway of 0 and play
            // goes on; 5 waiting lose.
            leeway = std::min(leeway, turn.room + _extraSlots - knitting.Waiting() - 1);
            if (leeway < 0) return -1;
            MoveSet choices = (this->*choose)(knitting, seen & ~played);
            // Of moves 1, 2 and 4, a skip of 1 drops move 1, and move 2 is then the lowest and
            // gets played.
            for (int skip = random.Range(0, std::popcount(choices)); skip > 0; --skip) choices &= choices - 1;
            knitting.Play(First(choices));
            seen |= First(choices).opens;
            played |= choices & -choices;
        }
        return leeway;
    }

    const Plan& _plan;
    const Blocks& _blocks;
    int _extraSlots;
    std::array<MoveSet, vintral::ColorCount> _movesOfColor{};
};

}  // namespace

PlanForecast ForecastPlan(const Plan& plan, const Blocks& blocks, int spareSlots) {
    PlanForecast forecast;
    Knitting knitting(blocks);
    const double weight = 1.0 / Count(plan.moves);
    for (const Plan::Move& move : plan.moves) {
        // Room 5, less 1 to spare and 1 taken, lets 3 wait, so 4 waiting add 1 to the shortage.
        // The floor of 0 keeps a cramped move from counting as short when nothing waits.
        const int mayWait = std::max(move.room - spareSlots - move.slotsTaken, 0);
        forecast.shortage += std::max(knitting.Waiting() - mayWait, 0);
        knitting.Play(move);
        forecast.crowding += weight * knitting.Waiting();
        bool isRagged = false;
        for (int fabric = 0; fabric < Count(blocks); ++fabric)
            isRagged |= knitting.KnotsTaken(fabric) % KnotsInBlock != 0;
        forecast.raggedness += weight * isRagged;
    }
    // Bobbins still unfilled after the last move count as lacking slots too.
    forecast.shortage += knitting.Waiting();
    return forecast;
}

PlayerForecast ForecastNaivePlayer(const Plan& plan, const Blocks& blocks, int extraSlots) {
    return Simulation(plan, blocks, extraSlots).Run(&Simulation::ChooseNaively, NaivePlays);
}

PlayerForecast ForecastCarefulPlayer(const Plan& plan, const Blocks& blocks, int extraSlots) {
    return Simulation(plan, blocks, extraSlots).Run(&Simulation::ChooseCarefully, CarefulPlays);
}

}  // namespace levels
