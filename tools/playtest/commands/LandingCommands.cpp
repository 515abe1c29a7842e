// The landing on the home screen.

#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

// Every later feature's landing step but the rows named stays out of the landings from now on, so that a feature that
// ships on the scenario's date does not put its popup in front of what the scenario is about.
// With `only`, the rows named alone stay out, for a scenario that needs the other features' steps.
const Command holdBack("landing hold-back", [](Playtest& play, Args& args) {
    std::vector<std::string> named;
    const bool only = !args.AtEnd() && args.Choice({"except", "only"}) == 1;
    while (!args.AtEnd()) {
        named.push_back(args.Word());
        if (!vintral::IsLaterFeatureLandingStep(named.back())) {
            Fail("expected a row of the landing that a later feature fills, as SkyRacePopupLandingStep, not {}",
                 named.back());
        }
    }
    std::vector<std::string> kept = named;
    if (only) {
        kept.clear();
        for (const std::string& row : vintral::LandingStepOrder.Names()) {
            if (vintral::IsLaterFeatureLandingStep(row) && std::ranges::find(named, row) == named.end()) {
                kept.emplace_back(row);
            }
        }
    }
    play.OnEachStart([kept] { vintral::HoldBackLaterLandingSteps(kept); });
});

}  // namespace
}  // namespace playtest
