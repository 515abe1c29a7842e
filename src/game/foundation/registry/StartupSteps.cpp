#include "game/foundation/registry/StartupSteps.h"

namespace vintral {

Registry<StartupStep>& StartupSteps() {
    // A place for each later feature, in the order of the game scene's installers.
    static Registry<StartupStep> steps{
        "The start-up steps",
        {"Offers", "Pass", "Events", "Daily", "Races", "Profile", "Social", "League", "Teams", "Devtools"}};
    return steps;
}

void RunStartupSteps() {
    for (const auto& [name, step] : StartupSteps().Entries()) step();
}

}  // namespace vintral
