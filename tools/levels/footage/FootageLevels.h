#pragma once

#include <filesystem>
#include <string>

#include "levels/play/Sitting.h"

/// The footage build's showcase levels: drawn by hand as sketches, stored apart from the campaign, and proven on the
/// real game.
namespace levels::footage {

/// Numbered from 1, as their files are.
int FootageLevelCount();
std::filesystem::path SketchPath(int number);
std::filesystem::path FootageLevelPath(int number);
std::filesystem::path FootageSolutionPath(int number);

/// The text of the file that the footage build loads.
std::string MakeLevel(int number);
/// The level as a campaign level that needs no introduction, so that the real game can play it.
Level AsCampaignLevel(const std::string& text);

/// Writes the level and the first winning play of the naive player.
void MakeFootageLevel(int number);
/// Fails unless the stored file is what its sketch gives, is balanced, and its solution wins.
void CheckFootageLevel(int number);

}  // namespace levels::footage
