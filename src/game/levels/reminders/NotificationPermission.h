#pragma once

#include "engine/store/Store.h"
#include "services/device/LocalNotifications.h"

namespace vintral {

/// `askedKey` remembers on this device that the player has been asked.
inline void RequestNotificationPermissionOnce(std::string_view askedKey) {
    if (engine::Store::Has(askedKey)) return;
    engine::Store::SetInt(askedKey, 1);
    device::LocalNotifications::RequestPermission();
}

}  // namespace vintral
