/*
 * Builds the numbered medal of a top-three rank, its colour picked by position from a fixed list.
 */
#include "game/league/view/RankMedal.h"

#include <array>

#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr std::array Medals{Color::Hex(0xffc22e), Color::Hex(0xc5bde6), Color::Hex(0xe8920f)};

}  // namespace

kit::Widget RankMedal(const kit::Widget& parent, int rank, std::string name) {
    const kit::Widget medal = kit::Box(parent, {110, 110}, std::move(name)).At(ui::Left, {80, 0});
    // Rank 1 takes index 0; a rank outside 1 to 3 makes `at` throw.
    kit::Disc(medal, 104, Medals.at(static_cast<size_t>(rank - 1)));
    kit::Label(medal, std::to_string(rank), 60);
    return medal;
}

}  // namespace vintral
