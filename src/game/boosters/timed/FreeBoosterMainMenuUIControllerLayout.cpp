/*
 * Builds a column with one hidden badge for each booster id, and stores each badge's node and
 * timer text under that id for the controller.
 */
#include "game/boosters/bar/BoosterLook.h"
#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<FreeBoosterMainMenuUIController> FreeBoosterMainMenuUIController::Build(Node& parent) {
    const kit::Widget column = kit::Column(parent, 76).Named("FreeBoosters");
    return AssembleOn<FreeBoosterMainMenuUIController>(column, [&](FreeBoosterMainMenuUIController& self, Node&) {
        for (int id = 0; id < BoosterId::Count; ++id) {
            // The text starts empty because ShowRemaining writes the countdown into it.
            const kit::Widget badge = kit::Pill(column, "", BoosterLook::Of(id).picture, {180, 76}).Hidden();
            badge.Into(self._roots[id], self._timerTexts[id]);
            kit::Tag(badge, "FREE", kit::Go, {132, 58}).At(ui::TopRight, {-58, 16});
        }
    });
}

}  // namespace vintral
