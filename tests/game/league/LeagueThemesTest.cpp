#include <set>

#include <gtest/gtest.h>

#include "engine/render/paint/Sprite.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueThemes.h"

using namespace vintral;

TEST(LeagueThemes, EveryLeagueNamesItsOwnPictureForEachPartThatTheScreensShow) {
    using Part = std::string LeagueThemeEntry::*;
    constexpr Part Parts[] = {
        &LeagueThemeEntry::crownSprite,
        &LeagueThemeEntry::crownGlowSprite,
        &LeagueThemeEntry::topBackgroundSprite,
        &LeagueThemeEntry::leagueIconsBackSprite,
        &LeagueThemeEntry::titlePlateSprite,
        &LeagueThemeEntry::titleLabel,
        &LeagueThemeEntry::progressBarSprite,
        &LeagueThemeEntry::leagueUpgradeBackSprite,
        &LeagueThemeEntry::leaderboardBackgroundSprite,
        &LeagueThemeEntry::leaderboardBackgroundSprite2,
        &LeagueThemeEntry::leaderboardRowSprite,
        &LeagueThemeEntry::mainButtonBackgroundSprite,
        &LeagueThemeEntry::mainButtonLabelSprite,
        &LeagueThemeEntry::mainButtonCrownSprite,
        &LeagueThemeEntry::mainButtonRankSprite,
    };
    const auto themes = MakeLeagueThemes();
    const auto& all = themes->Themes();
    ASSERT_EQ(all.size(), 6u);
    std::set<std::string> seen;
    for (size_t index = 0; index < all.size(); ++index) {
        ASSERT_TRUE(all[index]);
        const LeagueThemeEntry& theme = *all[index];
        EXPECT_EQ(theme.leagueIndex, static_cast<int>(index));
        EXPECT_EQ(themes->GetTheme(static_cast<int>(index)), &theme);
        for (const Part part : Parts) {
            const std::string& name = theme.*part;
            EXPECT_TRUE(Sprite::Exists(name)) << theme.leagueName << ": " << name;
            // The home screen's crown is the league's crown; every other part is the league's own.
            if (part != &LeagueThemeEntry::mainButtonCrownSprite) {
                EXPECT_TRUE(seen.insert(name).second) << name;
            }
        }
        // Only the last league's board stands on a picture; the others take the colour.
        const bool last = index + 1 == all.size();
        EXPECT_EQ(Sprite::Exists(theme.bottomBackgroundSprite), last) << theme.leagueName;
        EXPECT_EQ(theme.bottomBackgroundSprite.empty(), !last) << theme.leagueName;
    }
}
