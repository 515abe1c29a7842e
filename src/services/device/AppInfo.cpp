/*
 * Gives out the version text that the build defines as VINTRAL_VERSION.
 */
#include "services/device/AppInfo.h"

namespace device::AppInfo {

std::string_view Version() {
    return VINTRAL_VERSION;
}

}  // namespace device::AppInfo
