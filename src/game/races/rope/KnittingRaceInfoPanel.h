#pragma once

#include "game/races/common/RaceInfoPanel.h"

namespace vintral {

/// The rope race's rules, which its run view opens the first time it is ever opened and from its info button.
using KnittingRaceInfoPanel = RaceInfoPanel;

Ref<KnittingRaceInfoPanel> BuildKnittingRaceInfoPanel(Node& parent);

}  // namespace vintral
