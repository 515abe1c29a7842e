#pragma once

#include <string>
#include <vector>

#include "levels/daily/DailyPictures.h"

/// The daily levels: made from their pictures by the game's own builder, checked, and proven on the real daily board.
namespace levels::daily {

/// Lays the picture out with the builder, and shuffles its bobbins with the seed. The record's text.
std::string MakeLevel(const engine::StraightPixels& picture, int seed);
/// Fails where the record breaks a rule that the board relies on.
void CheckRecord(const std::string& text);
/// Plays the level on the real daily board with that many slots, and says whether the player won.
bool Wins(const Day& day, const std::string& text, int slots);
/// Fails unless it wins with 5 slots and with 6.
void Prove(const Day& day, const std::string& text);

/// Actions of vintral-levels, on the days named (all when none is).
void MakeDailyLevels(const std::vector<std::string>& days, int jobs);
void CheckDailyLevels(const std::vector<std::string>& days, int jobs);
void WriteContactSheet();

}  // namespace levels::daily
