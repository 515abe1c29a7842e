#pragma once

#include "game/races/common/RaceInfoPanel.h"

namespace vintral {

/// The token race's rules, which its run view opens the first time it is ever opened and from its info button.
using VidEdudInfoPanel = RaceInfoPanel;

Ref<VidEdudInfoPanel> BuildVidEdudInfoPanel(Node& parent);

}  // namespace vintral
