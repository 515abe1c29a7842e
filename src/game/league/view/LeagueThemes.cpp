/*
 * Makes the table of league looks and helps views to use it. MakeLeagueThemes turns a short list
 * of names, keys and colours into full theme entries by composing picture names from each key.
 * Views pass those names to ThemeSprite, which answers with an empty sprite where there is no such
 * picture, and show the result in places such as those made by ThemePicture.
 */
#include "game/league/view/LeagueThemes.h"

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/kit/Kit.h"
#include "game/league/records/LeagueVisualConfig.h"

namespace vintral {

std::shared_ptr<LeagueVisualConfigSO> MakeLeagueThemes() {
    struct Look {
        const char* name;
        const char* key;
        Color bottom;
    };
    // The yarns of the ladder, from plain wool to velvet; the bottom colour is the board's ground in each but the last,
    // whose board stands on velvet. tools/art/league_themes.py draws each league's parts in the hue of its crown.
    constexpr std::array<Look, 6> Looks{{{"Wool", "wool", Color::Hex(0xe9e4f7)},
                                         {"Cotton", "cotton", Color::Hex(0xd4f2cf)},
                                         {"Linen", "linen", Color::Hex(0xcfe4fb)},
                                         {"Silk", "silk", Color::Hex(0xfbd6e6)},
                                         {"Cashmere", "cashmere", Color::Hex(0xdfd3fb)},
                                         {"Velvet", "velvet", Color::Hex(0xf9d0cc)}}};
    std::vector<std::optional<LeagueThemeEntry>> themes;
    for (size_t index = 0; index < Looks.size(); ++index) {
        const Look& look = Looks[index];
        // Most pictures lie in a folder named by the league's key, while the crown lies one level
        // up: Silk gives "league/silk/top" and "league/crown_silk". A new league therefore needs
        // its art under the same names.
        const auto part = [&look](const char* name) { return fmt::format("league/{}/{}", look.key, name); };
        const std::string crown = fmt::format("league/crown_{}", look.key);
        // True for index 5 of the 6 looks. That entry alone names a bottom picture; the others
        // leave the name empty, which makes the view fall back to the colour.
        const bool last = index + 1 == Looks.size();
        // The index equals the entry's place in the list, so the lookup by index and the renaming
        // by position in LeagueVisualConfigSO reach the same theme.
        themes.push_back(LeagueThemeEntry{.leagueIndex = static_cast<int>(index),
                                          .leagueName = look.name,
                                          .crownSprite = crown,
                                          .crownGlowSprite = part("crown_glow"),
                                          .topBackgroundSprite = part("top"),
                                          .leagueIconsBackSprite = part("icons_back"),
                                          .titlePlateSprite = part("title_plate"),
                                          .titleLabel = part("title_label"),
                                          .progressBarSprite = part("progress_fill"),
                                          .leagueUpgradeBackSprite = part("upgrade_back"),
                                          .leaderboardBackgroundSprite = part("board_league"),
                                          .leaderboardBackgroundSprite2 = part("board_rank"),
                                          .leaderboardRowSprite = part("board_row"),
                                          .mainButtonBackgroundSprite = part("button_back"),
                                          .mainButtonLabelSprite = part("button_label"),
                                          .mainButtonCrownSprite = crown,
                                          .mainButtonRankSprite = part("button_rank"),
                                          .bottomBackgroundSprite = last ? part("bottom") : std::string(),
                                          .bottomBackgroundColor = look.bottom.WithAlpha(0.6f)});
    }
    return std::make_shared<LeagueVisualConfigSO>(std::move(themes));
}

Sprite ThemeSprite(const std::string& name) {
    // Existence is checked before the lookup, so callers can test the returned sprite to choose
    // between changing a picture, keeping it and clearing it.
    return !name.empty() && Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
}

kit::Widget ThemePicture(NodeArg parent, ui::Insets slices) {
    // The size of 0 does not matter, as Fill stretches the picture over its parent. It does not
    // block, so touches reach what lies behind it.
    const kit::Widget picture = kit::Icon(parent, {}, 0).Named("theme").Fill().Blocking(false);
    auto& image = *picture->Get<ui::Image>();
    // With its aspect kept, the picture would not cover a parent of another shape.
    image.keepAspect = false;
    image.slices = slices;
    return picture;
}

}  // namespace vintral
