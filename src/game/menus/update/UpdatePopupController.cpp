/*
 * Compares the running app's version with a remotely configured range and, when it falls inside,
 * builds the prompt and opens it on the notices layer. A static flag shared by the controllers
 * stops a second showing.
 */
#include "game/menus/update/UpdatePopupController.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/kit/Layers.h"
#include "game/menus/update/UpdatePopup.h"
#include "services/device/AppInfo.h"

namespace vintral {

bool UpdatePopupConfig::AppliesTo(std::string_view version) const {
    using AppVersionUtils::CompareVersions;
    if (!enabled || targetVersion.empty()) return false;
    // Both ends are included: with a range from 1.2.0 to 1.4.0, those two versions are asked to
    // update and 1.4.1 is not.
    return CompareVersions(version, targetVersion) <= 0 &&
           (minVersion.empty() || CompareVersions(version, minVersion) >= 0);
}

bool UpdatePopupController::ShouldShowUpdatePopup() const {
    return !*_evaluated && RemoteManager::RecordOrDefault<UpdatePopupConfig>().AppliesTo(device::AppInfo::Version());
}

Ref<UpdatePopup> UpdatePopupController::TryShow() {
    if (!ShouldShowUpdatePopup()) return {};
    // Set only once the prompt is due, so a call that came too early leaves later ones free to
    // try.
    _evaluated = true;
    const Ref<UpdatePopup> popup = UpdatePopup::Build(kit::LayerRoot(kit::Layer::Notices));
    popup->Initialize("Update Available!",
                      "A new version of Tamsel is ready with improvements and fixes. Please update now to enjoy the "
                      "best experience!",
                      RemoteManager::RecordOrDefault<UpdatePopupConfig>().force,
                      std::string(device::AppInfo::StorePageUrl), {});
    return popup;
}

}  // namespace vintral
