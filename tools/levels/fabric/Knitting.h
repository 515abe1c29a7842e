#pragma once

#include <array>

#include "game/board/grid/BobbinColor.h"
#include "levels/fabric/Plan.h"

namespace levels {

/// A rough model of bobbins drawing from fabrics, with no time in it and thousands of times as fast as the game. It is
/// for planning only: it proves and grades nothing.
class Knitting {
public:
    static constexpr int MostFabrics = 7;
    /// Well beyond any row of slots.
    static constexpr int MostWaiting = 16;
    using ByColor = std::array<int, vintral::ColorCount>;

    explicit Knitting(const Blocks& blocks) : _blocks(blocks) {}

    void Play(const Plan::Move& move);

    int Waiting() const { return _waiting; }
    int KnotsTaken(int fabric) const { return _taken[fabric]; }
    /// The block that many behind the fabric's front, or NoColor.
    int ColorAt(int fabric, int depth = 0) const;
    /// How many blocks the waiting bobbins still want.
    ByColor BlocksOwed() const;

private:
    struct Spool {
        const std::vector<int>* colors = nullptr;
        int filled = 0;
        int knots = 0;
        int Color() const { return (*colors)[filled]; }
    };

    int FrontRun(int fabric, int color) const;
    bool Draw(Spool& spool);

    const Blocks& _blocks;
    std::array<int, MostFabrics> _taken{};
    std::array<Spool, MostWaiting> _spools;
    int _waiting = 0;
};

}  // namespace levels
