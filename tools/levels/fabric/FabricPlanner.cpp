#include "levels/fabric/FabricPlanner.h"

#include "engine/core/Lists.h"
#include "levels/Campaign.h"
#include "levels/Named.h"
#include "levels/Recipe.h"
#include "levels/fabric/Forecast.h"

using namespace engine;

namespace levels {

/// A pattern of the fabrics. A block is in it when it has the colour of its twin.
struct Weave {
    std::string_view name;
    /// Places are (fabric, depth).
    Vec2i (*twin)(Vec2i block, int fabrics);
};

namespace {

constexpr Weave Weaves[] = {
    {"stripes", [](Vec2i at, int) { return at + Vec2i(0, at.y % 3 == 2 ? -2 : 1); }},
    {"pairs", [](Vec2i at, int) { return at + Vec2i(0, (at.x + at.y) % 2 == 0 ? 1 : -1); }},
    {"bands", [](Vec2i at, int) { return at + Vec2i(1, 0); }},
    {"stairs", [](Vec2i at, int) { return at + Vec2i(1, 1); }},
    {"checks", [](Vec2i at, int) { return at + Vec2i(2, 0); }},
    {"mirror", [](Vec2i at, int fabrics) { return Vec2i(fabrics - 1 - at.x, at.y); }},
    {"chevrons", [](Vec2i at, int fabrics) { return at + Vec2i(2 * at.x < fabrics ? 1 : -1, 1); }},
};

/// The blocks that a level opens with count for more in its looks.
constexpr int OpeningDepth = 6;
constexpr double OpeningWeight = 4;
constexpr int FarthestSwap = 4;

constexpr int ArrangingSwaps = 20'000;
constexpr double ArrangingHeat = 0.02;
constexpr int BalancingSwaps = 40'000;
constexpr int MostForecasts = 700;
constexpr double BalancingHeat = 0.01;

// What each flaw costs, beside 1 for fabrics with no pattern at all.
constexpr double ShortageCost = 0.5;
constexpr double RaggednessCost = 0.15;
constexpr double CrowdingCost = 0.3;
constexpr double MissCost = 2;
constexpr double LeewayCost = 0.4;
constexpr double UnfairnessCost = 0.5;
constexpr double WorstBlemish = 0.04;

// Shares of wins.
constexpr double CloseEnough = 0.04;
constexpr double RewardOfCare = 0.5;

bool Has(const Blocks& blocks, Vec2i at) {
    return HasIndex(blocks, at.x) && HasIndex(blocks[at.x], at.y);
}

}  // namespace

FabricPlanner::FabricPlanner(const Recipe& recipe, const Plan& plan, RandomGenerator& random)
    : _plan(plan), _weave(FindNamed(Weaves, recipe.weave)), _random(random), _extraSlots(ExtraSlotsAt(recipe.id)) {
    // A player with only the basic slots gets one to spare, unless the level is meant to be hard.
    _spareSlots = _extraSlots == 0 && TierOf(recipe.id).tier < Tier::Hard ? 1 : 0;
    DealInPlayingOrder(recipe.fabrics);
    Arrange(1 + 1.8 * (100 - recipe.wins) / 100 + 0.5 * _extraSlots);
}

bool FabricPlanner::AimAt(double wins) {
    Balance(wins);
    return ForecastPlan(_plan, _blocks, 0).shortage == 0;
}

void FabricPlanner::DealInPlayingOrder(int fabrics) {
    _blocks.resize(fabrics);
    int dealt = 0;
    for (const Plan::Move& move : _plan.moves) {
        for (const std::vector<int>& spool : move.spools) {
            for (int i = 0; i < BlocksInBobbin * Count(spool); ++i) {
                _blocks[dealt++ % fabrics].push_back(spool[i / BlocksInBobbin]);
            }
        }
    }
}

/// Half the time the twins change places too, which keeps a pattern whole.
Blocks FabricPlanner::WithSwap() {
    Blocks blocks = _blocks;
    const int fabrics = Count(blocks);
    const auto swap = [&](Vec2i a, Vec2i b) {
        if (!Has(blocks, a) || !Has(blocks, b) || blocks[a.x][a.y] == blocks[b.x][b.y]) return false;
        std::swap(blocks[a.x][a.y], blocks[b.x][b.y]);
        return true;
    };
    for (;;) {
        const Vec2i a{_random.Range(0, fabrics), _random.Range(0, Count(blocks.front()))};
        const Vec2i b{_random.Range(0, fabrics), a.y + _random.Range(0, FarthestSwap + 1)};
        if (!swap(a, b)) continue;
        if (_random.Range(0, 2) == 0) swap(_weave.twin(a, fabrics), _weave.twin(b, fabrics));
        return blocks;
    }
}

double FabricPlanner::Untidiness(const Blocks& blocks) const {
    double total = 0;
    double astray = 0;
    for (Vec2i at{0, 0}; at.x < Count(blocks); ++at.x) {
        for (at.y = 0; Has(blocks, at); ++at.y) {
            const Vec2i twin = _weave.twin(at, Count(blocks));
            if (!Has(blocks, twin)) continue;
            const double weight = at.y < OpeningDepth ? OpeningWeight : 1;
            total += weight;
            astray += blocks[at.x][at.y] == blocks[twin.x][twin.y] ? 0 : weight;
        }
    }
    return astray / total;
}

double FabricPlanner::LayoutCost(const Blocks& blocks, std::optional<double> crowding) const {
    const PlanForecast forecast = ForecastPlan(_plan, blocks, _spareSlots);
    return Untidiness(blocks) + ShortageCost * forecast.shortage + RaggednessCost * forecast.raggedness +
           (crowding ? CrowdingCost * std::abs(forecast.crowding - *crowding) : 0);
}

/// The rough work, by simulated annealing: the pattern, and that many bobbins waiting on average.
void FabricPlanner::Arrange(double crowding) {
    double cost = LayoutCost(_blocks, crowding);
    for (int left = ArrangingSwaps; left > 0; --left) {
        Blocks trial = WithSwap();
        const double trialCost = LayoutCost(trial, crowding);
        if (trialCost > cost + _random.NextDouble() * ArrangingHeat * left / ArrangingSwaps) continue;
        _blocks = std::move(trial);
        cost = trialCost;
    }
}

/// The fine work. Forecasts of players are dear, so a swap that spoils the layout gets none.
void FabricPlanner::Balance(double wins) {
    double layoutCost = LayoutCost(_blocks);
    double playCost = PlayCost(_blocks, wins);
    for (int swaps = 0, forecasts = 0; swaps < BalancingSwaps && forecasts < MostForecasts && playCost > 0; ++swaps) {
        Blocks trial = WithSwap();
        const double trialLayoutCost = LayoutCost(trial);
        if (trialLayoutCost > layoutCost + WorstBlemish) continue;
        ++forecasts;
        const double trialPlayCost = PlayCost(trial, wins);
        if (trialLayoutCost + trialPlayCost > layoutCost + playCost + _random.NextDouble() * BalancingHeat) continue;
        _blocks = std::move(trial);
        layoutCost = trialLayoutCost;
        playCost = trialPlayCost;
    }
}

double FabricPlanner::PlayCost(const Blocks& blocks, double wins) const {
    const PlayerForecast naive = ForecastNaivePlayer(_plan, blocks, _extraSlots);
    const double miss = std::max(std::abs(naive.wins - wins) - CloseEnough, 0.0);
    // While the naive player always wins, only the leeway shows which way is harder.
    const double slack = naive.wins > wins ? std::min(miss * 10, 1.0) * (naive.leeway + 1) : 0;
    const double fairWins = std::min(wins + RewardOfCare, 1.0) - CloseEnough;
    const double unfairness = std::max(fairWins - ForecastCarefulPlayer(_plan, blocks, _extraSlots).wins, 0.0);
    return MissCost * miss + LeewayCost * slack + UnfairnessCost * unfairness;
}

}  // namespace levels
