#include <set>

#include <gtest/gtest.h>

#include "engine/render/paint/Sprite.h"
#include "engine/render/paint/SpriteSource.h"
#include "game/kit/Theme.h"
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

// The caption under the home button's crown stands among the other buttons' captions: its face is their paper, from
// its top to its foot, and only its rim wears the league's hue.
TEST(LeagueThemes, TheHomeButtonsCaptionIsOfTheOtherCaptionsPaper) {
    const auto texel = [](Color color) { return glm::ivec3(Vec3(color.r, color.g, color.b) * 255.0f + 0.5f); };
    const glm::ivec3 top = texel(kit::Paper), foot = texel(kit::Paper.Mixed(kit::Stitch, 0.16f));
    const auto themes = MakeLeagueThemes();
    for (const std::optional<LeagueThemeEntry>& theme : themes->Themes()) {
        const Sprite label = Sprite::Named(theme->mainButtonLabelSprite);
        ASSERT_TRUE(label.Source()) << theme->leagueName;
        const Bitmap picture = label.Source()->Rasterize(380);
        ASSERT_EQ(picture.size, Vec2i(380, 116)) << theme->leagueName;
        // Down the middle of the face, between its highlight and its seam.
        for (const int y : {30, 45, 60, 75}) {
            const glm::ivec3 face(picture.At(190, y));
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_GE(face[channel], foot[channel] - 3) << theme->leagueName << " at " << y;
                EXPECT_LE(face[channel], top[channel] + 3) << theme->leagueName << " at " << y;
            }
        }
    }
}
