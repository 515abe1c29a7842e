/*
 * Lays out the top of the daily board and fills in the day once the component starts. `Build`
 * gives the ribbon a general title, which `OnStart` replaces with the active date after opening
 * the coin bar. The pause button runs the shared `DailyPuzzlePause` action, so this code needs no
 * knowledge of the popup behind it.
 */
#include "game/daily/scene/DailyHud.h"

#include "engine/ui/Text.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/kit/Kit.h"
#include "game/menus/hud/Settings.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr std::array<std::string_view, 12> Months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

}  // namespace

Ref<DailyHud> DailyHud::Build(Node& parent) {
    return Assemble<DailyHud>(parent, "DailyHud", [](DailyHud& self, Node& root) {
        self.coinBar = CoinBar::BuildInLevelCorner(root, TargetRegistryEnvironmentType::InGame);
        self.dayText = kit::Ribbon(root, "Daily Puzzle", kit::Accent, {440, 140}).At(ui::Top, {0, -120});
        kit::IconButton(root, "pauseButton", "pause", kit::Neutral, 130)
            .At(ui::TopRight, {-110, -110})
            .OnClick(self, &DailyHud::PausePressed);
    });
}

void DailyHud::OnStart() {
    coinBar->Open();
    // Without a stored date that parses, the ribbon keeps "Daily Puzzle". Months count from 1, so
    // "2025-11-07" takes `Months[10]` and shows "November 7".
    if (const std::optional<DateTime> date = ActiveDate()) {
        dayText->SetText(fmt::format("{} {}", Months[date->Month() - 1], date->Day()));
    }
}

void DailyHud::PausePressed() {
    DailyPuzzlePause.Run();
}

}  // namespace vintral::DailyPuzzleSystem
