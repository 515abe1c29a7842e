#include "game/events/dailybonus/InstallDailyBonus.h"

#include "game/events/dailybonus/DailyBonusLandingStep.h"
#include "game/events/dailybonus/DailyBonusMainView.h"
#include "game/events/dailybonus/DailyBonusManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Layers.h"
#include "game/menus/UserInterface.h"

namespace vintral {

void InstallDailyBonus(engine::Node& root) {
    if (DailyBonusManager::IsInstanceNull()) root.AddChild("DailyBonusManager").Add<DailyBonusManager>();
    // The home screen is built before the events install: the board goes into it from here.
    if (!UserInterface::Instance()) return;
    const Ref<DailyBonusMainView> board = DailyBonusMainView::Build(kit::LayerRoot(kit::Layer::Screens));
    LandingStepOrder.Join("DailyBonusLandingStep", *board, [] { return std::make_unique<DailyBonusLandingStep>(); });
}

}  // namespace vintral
