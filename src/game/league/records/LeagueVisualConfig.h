#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace vintral {

/// The look of one league: its pictures, named as the art folder names them, and the colour under its bottom
/// background where it has no picture.
struct LeagueThemeEntry {
    int leagueIndex = 0;
    std::string leagueName;
    std::string crownSprite;
    std::string crownGlowSprite;
    std::string topBackgroundSprite;
    std::string leagueIconsBackSprite;
    std::string titlePlateSprite;
    std::string titleLabel;
    std::string progressBarSprite;
    std::string leagueUpgradeBackSprite;
    // The leaderboard.
    std::string leaderboardBackgroundSprite;
    std::string leaderboardBackgroundSprite2;
    std::string leaderboardRowSprite;
    // The home screen's button.
    std::string mainButtonBackgroundSprite;
    std::string mainButtonLabelSprite;
    std::string mainButtonCrownSprite;
    std::string mainButtonRankSprite;
    // The bottom background: a picture for the last league only, the colour for the others.
    std::string bottomBackgroundSprite;
    engine::Color bottomBackgroundColor = engine::colors::White;
};

/// The themes of the leagues, one for each index.
class LeagueVisualConfigSO {
public:
    explicit LeagueVisualConfigSO(std::vector<std::optional<LeagueThemeEntry>> themes) : _themes(std::move(themes)) {}

    /// The first theme of that index, or none.
    const LeagueThemeEntry* GetTheme(int leagueIndex) const;
    const std::vector<std::optional<LeagueThemeEntry>>& Themes() const { return _themes; }
    /// Gives each theme the name of the league at its position, where that name is not empty.
    void SyncLeagueNames(const std::vector<LeagueDefinition>* leagues);

private:
    std::vector<std::optional<LeagueThemeEntry>> _themes;
};

/// The demotion popup's timings, in seconds, and its easings.
struct LeagueDowngradeAnimationConfig {
    // The header.
    engine::Ease titleSlideUpEaseType = engine::Ease::OutSine;
    float titleSlideUpDuration = 0.5f;
    float titleFadeInDuration = 0.3f;
    float infoTextFadeInDuration = 0.4f;
    // The previous crown.
    engine::Ease previousCrownSlideUpEase = engine::Ease::OutSine;
    float previousCrownSlideUpDuration = 0.5f;
    float previousCrownFadeInDuration = 0.3f;
    // The red arrow.
    engine::Ease redArrowSlideUpEase = engine::Ease::OutSine;
    float redArrowSlideUpDuration = 0.5f;
    float redArrowFadeInDuration = 0.3f;
    // The new crown.
    engine::Ease newCrownSlideUpEase = engine::Ease::OutSine;
    float newCrownSlideUpDuration = 0.5f;
    float newCrownFadeInDuration = 0.3f;
    // The footer.
    float footerTextFadeInDuration = 0.5f;
    float tapToContinueFadeInDuration = 0.5f;
};

}  // namespace vintral
