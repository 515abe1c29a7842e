/*
 * Lays out a headed row for figure tiles and writes a number into a tile.
 */
#include "game/profile/stats/StatsPanel.h"

#include "game/kit/Kit.h"
#include "game/profile/stats/InGameStatView.h"

namespace vintral {

kit::Widget StatsPanel(Node& parent, std::string name, std::string heading) {
    const kit::Widget panel = kit::Column(parent, 12).Named(std::move(name));
    kit::Label(panel, std::move(heading), kit::CaptionSize).Colored(kit::FadedInk);
    // The inner row is returned, not the named column, so tiles added to it stand side by side
    // under the heading.
    return kit::Row(panel, 16);
}

void ShowStat(const Ref<InGameStatView>& view, int value) {
    if (view) view->Setup(std::to_string(value));
}

}  // namespace vintral
