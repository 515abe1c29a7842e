#include "game/races/token/VidEdudHome.h"

#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/races/token/VidEdudLockedUIController.h"
#include "game/races/token/VidEdudMainButtonController.h"
#include "game/races/token/VidEdudMatchMakingView.h"
#include "game/races/token/VidEdudPopup.h"

namespace vintral {

void BuildVidEdudHomeParts(MainMenu& menu) {
    const Ref<VidEdudPopup> popup = VidEdudPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    popup->vidEdudMatchMakingView = VidEdudMatchMakingView::Build(kit::LayerRoot(kit::Layer::Screens));
    menu.AddColumnButton(ColumnPlace::VidEdud,
                         VidEdudMainButtonController::Build(menu.ColumnButtonParent(), popup, nullptr));
    menu.AddColumnButton(ColumnPlace::VidEdud, VidEdudLockedUIController::Build(menu.ColumnButtonParent()));
}

}  // namespace vintral
