#include "game/league/view/LeagueThemes.h"

#include <array>
#include <string>

#include "game/Game.h"
#include "game/league/records/LeagueVisualConfig.h"

namespace vintral {

std::shared_ptr<LeagueVisualConfigSO> MakeLeagueThemes() {
    struct Look {
        const char* name;
        const char* key;
        Color bottom;
    };
    // The yarns of the ladder, from plain wool to velvet; the bottom colour is the board's ground in each.
    constexpr std::array<Look, 6> Looks{{{"Wool", "wool", Color::Hex(0xe9e4f7)},
                                         {"Cotton", "cotton", Color::Hex(0xd4f2cf)},
                                         {"Linen", "linen", Color::Hex(0xcfe4fb)},
                                         {"Silk", "silk", Color::Hex(0xfbd6e6)},
                                         {"Cashmere", "cashmere", Color::Hex(0xdfd3fb)},
                                         {"Velvet", "velvet", Color::Hex(0xf9d0cc)}}};
    std::vector<std::optional<LeagueThemeEntry>> themes;
    for (size_t index = 0; index < Looks.size(); ++index) {
        const Look& look = Looks[index];
        const std::string crown = fmt::format("league/crown_{}", look.key);
        themes.push_back(LeagueThemeEntry{.leagueIndex = static_cast<int>(index),
                                          .leagueName = look.name,
                                          .crownSprite = crown,
                                          .crownGlowSprite = crown,
                                          .mainButtonCrownSprite = crown,
                                          .bottomBackgroundColor = look.bottom.WithAlpha(0.6f)});
    }
    return std::make_shared<LeagueVisualConfigSO>(std::move(themes));
}

}  // namespace vintral
