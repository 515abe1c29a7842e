#pragma once

#include <memory>

namespace vintral {

class LeagueVisualConfigSO;

/// The shipped look of each league, in ladder order.
std::shared_ptr<LeagueVisualConfigSO> MakeLeagueThemes();

}  // namespace vintral
