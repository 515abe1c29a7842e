/*
 * Finds a theme by the index stored in it but renames themes by their place in the list, so the
 * two agree while each theme stands at its own index.
 */
#include "game/league/records/LeagueVisualConfig.h"

#include <algorithm>

namespace vintral {

const LeagueThemeEntry* LeagueVisualConfigSO::GetTheme(int leagueIndex) const {
    for (const std::optional<LeagueThemeEntry>& theme : _themes) {
        if (theme && theme->leagueIndex == leagueIndex) return &*theme;
    }
    return nullptr;
}

void LeagueVisualConfigSO::SyncLeagueNames(const std::vector<LeagueDefinition>* leagues) {
    if (!leagues) return;
    // The shorter list sets the limit: 8 leagues and 6 themes reach 6 names.
    const size_t count = std::min(leagues->size(), _themes.size());
    for (size_t i = 0; i < count; ++i) {
        if (_themes[i] && !(*leagues)[i].name.empty()) _themes[i]->leagueName = (*leagues)[i].name;
    }
}

}  // namespace vintral
