/*
 * Assembles the token race's run view under its parent: a root from the shared weekly-race layout,
 * then the board for the rows, the header and the result part. No row is made here; the view is
 * only given a container and a factory to make them with. The info panel hangs from the rewards
 * layer instead of the view's own node.
 */
#include "game/kit/Kit.h"
#include "game/races/token/VidEdudInfoPanel.h"
#include "game/races/token/VidEdudLbElementView.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/weekly/WeeklyRaceRunViewLayout.h"

namespace vintral {
namespace {

constexpr auto Dusk = Color::Hex(0x7fb6f0);
// Narrower than the 1040-wide board by 80, which is 40 a side for a centred row.
constexpr float RowWidth = 960;

void BuildList(VidEdudRunView& self, const kit::Widget& root) {
    const kit::Widget board = kit::Panel(root, {1040, 1300}, kit::Frame).At(0, -70);
    self.lbContainer = kit::Column(board, 24).Pivot(ui::Top).At(ui::Top, {0, -60}).Named("lbContainer");
    self.lbPrefab = [](Node& parent) { return VidEdudLbElementView::Build(parent, RowWidth); };
}

}  // namespace

Ref<VidEdudRunView> VidEdudRunView::Build(Node& parent) {
    return Assemble<VidEdudRunView>(parent, "VidEdudRunView", [](VidEdudRunView& self, Node& node) {
        const kit::Widget root = WeeklyRaceRunViewLayout::LayRoot(self, node, Dusk);
        BuildList(self, root);
        WeeklyRaceRunViewLayout::LayHeader(self, root, "Vid Edud", kit::Accent, 40);
        WeeklyRaceRunViewLayout::LayResult(self, root, -1000);
        self.vidEdudInfoPanel = BuildVidEdudInfoPanel(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral
