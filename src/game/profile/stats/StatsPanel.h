#pragma once

#include "game/kit/Widget.h"

namespace vintral {

class InGameStatView;

/// A row of figure tiles under a heading; the result is the row.
kit::Widget StatsPanel(Node& parent, std::string name, std::string heading);
/// A tile shows nothing until it is set, and a missing one is left out.
void ShowStat(const Ref<InGameStatView>& view, int value);

}  // namespace vintral
