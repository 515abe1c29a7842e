/*
 * Passes web addresses to the system and then raises OnOpened; the prefix check is case-sensitive,
 * and a refused address raises nothing.
 */
#include "services/device/Links.h"

#include "engine/core/Log.h"
#include "engine/host/System.h"

namespace device::Links {

void Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        engine::Log::Warning("[Links] Only web addresses can be opened.");
        return;
    }
    engine::System::OpenUrl(url);
    OnOpened.Raise(url);
}

}  // namespace device::Links
