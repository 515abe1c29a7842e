#pragma once

#include <memory>

#include "playtest/Playtest.h"
#include "playtest/board/BoardView.h"

namespace levels {

/// The text of a level file, to be played as level `id`.
struct Level {
    int id = 0;
    std::string text;
};

/// A cell or a command a line, as `solve` reads it.
using Solution = std::string;

/// One play of a level on the real game, under the shipped configuration, by a player who has won all before it. One
/// exists at a time. Whatever would fail a script throws its Failure.
class Sitting {
public:
    enum class Slots { Unlocked, BasicOnly };
    enum class Outcome {
        Won,
        Lost,
        /// Nothing can be tapped, and the game has not noticed.
        Stalled,
    };
    /// Picks one of the cells that can be tapped.
    using Chooser = std::function<int(const playtest::BoardView& board, const std::vector<int>& open)>;

    /// The game has been started.
    Sitting(const Level& level, Slots slots);
    ~Sitting();

    /// Fails unless the level opens with a popup that shows this text.
    void AwaitPopup(std::string_view text);
    /// Fails unless it wins with no booster and without keeping playing, but for the rainbow yarn that a tutorial
    /// makes the player tap.
    void Solve(const Solution& solution);
    /// Plays to the end. `afterMove` hears of each tap that was taken, once the board has settled.
    Outcome PlayOut(const Chooser& choose, const std::function<void(int cell)>& afterMove = {});
    const Solution& Moves() const { return _moves; }

private:
    void Run(std::string_view script);
    bool MakeMove(const Chooser& choose, const std::function<void(int cell)>& afterMove);
    void FollowTutorial();

    int _levelId;
    std::filesystem::path _folder;
    std::unique_ptr<playtest::Playtest> _play;
    Solution _moves;
};

}  // namespace levels
