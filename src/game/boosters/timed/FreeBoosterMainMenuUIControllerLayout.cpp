#include "game/boosters/bar/BoosterLook.h"
#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<FreeBoosterMainMenuUIController> FreeBoosterMainMenuUIController::Build(Node& parent) {
    const kit::Widget row = kit::Row(parent, 44).Named("FreeBoosters");
    return AssembleOn<FreeBoosterMainMenuUIController>(row, [&](FreeBoosterMainMenuUIController& self, Node&) {
        for (int id = 0; id < BoosterId::Count; ++id) {
            const kit::Widget badge = kit::Pill(row, "", BoosterLook::Of(id).picture, {210, 80}).Hidden();
            badge.Into(self._roots[id], self._timerTexts[id]);
            kit::Tag(badge, "FREE", kit::Go, {120, 48}).At(ui::Top, {28, 14});
        }
    });
}

}  // namespace vintral
