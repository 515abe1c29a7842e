// The landing on the home screen.

#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

// Every later feature's landing step but the rows named stays out of the landings from now on, so that a feature that
// ships on the scenario's date does not put its popup in front of what the scenario is about.
const Command holdBack("landing hold-back", [](Playtest& play, Args& args) {
    std::vector<std::string> kept;
    if (!args.AtEnd()) {
        args.Choice({"except"});
        while (!args.AtEnd()) {
            kept.push_back(args.Word());
            if (!vintral::IsLaterFeatureLandingStep(kept.back())) {
                Fail("expected a row of the landing that a later feature fills, as SkyRacePopupLandingStep, not {}",
                     kept.back());
            }
        }
    }
    play.OnEachStart([kept] { vintral::HoldBackLaterLandingSteps(kept); });
});

}  // namespace
}  // namespace playtest
