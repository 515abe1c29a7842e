#pragma once

/// Where things stand on the booster bar, from the middle of the canvas.
namespace vintral::BoosterBar {

/// The board does not look behind the UI, so the buttons stay below the lowest cells of the largest grid.
inline constexpr float ShownY = -1131;
inline constexpr float HiddenY = -1480;
inline constexpr float ButtonSize = 190;
inline constexpr float Pitch = 250;
/// How far the counted boosters move aside for the rainbow yarn's meter.
inline constexpr float RainbowYarnShift = 112;
inline constexpr float RainbowYarnMeterX = -381;

constexpr float ButtonX(int boosterID, bool besideMeter) {
    return Pitch * static_cast<float>(boosterID - 1) + (besideMeter ? RainbowYarnShift : 0);
}

}  // namespace vintral::BoosterBar
