/*
 * Answers questions about the machine from uname, SDL and the list of network interfaces. When the
 * app is headless, reachability and the clipboard come from two values held here instead, and no
 * browser is opened. Failures are not thrown from here: they end in a fallback value or a warning.
 */
#include "engine/host/System.h"

#include <random>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Static.h"
#include "engine/host/App.h"

namespace engine::System {
namespace {

Static<std::string> headlessClipboard;
Static<bool> headlessReachable{true};

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

// Upper-case digits or a trailing newline, which makes 33 characters, are refused, and DeviceId
// then makes a new id over the old file.
bool IsDeviceId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string DeviceId() {
    const std::filesystem::path file = Paths::Data() / "device-id";
    if (const std::optional<std::string> kept = Paths::ReadFile(file); kept && IsDeviceId(*kept)) return *kept;
    std::random_device entropy;
    std::string id;
    // Four draws of eight digits give the 32 that IsDeviceId asks for. The padding matters: 0x1f
    // must become 0000001f, or the kept id would be refused at the next call.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    if (!Paths::WriteFile(file, id)) Log::Warning("[System] The device id could not be kept.");
    return id;
}

std::string OsVersion() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string CpuArchitecture() {
    return Kernel().machine;
}

std::string Locale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> best(SDL_GetPreferredLocales(), SDL_free);
    if (!best || !best->language) return "en_US";
    // A language "en" with country "GB" gives "en_GB"; without a country it is "en" alone.
    return best->country ? fmt::format("{}_{}", best->language, best->country) : best->language;
}

bool IsNetworkReachable() {
    if (App::IsHeadless()) return *headlessReachable;
    ifaddrs* first = nullptr;
    // A list that cannot be read counts as reachable, so that a failed query does not pass for a
    // lost connection.
    if (getifaddrs(&first) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) found = true;
    }
    freeifaddrs(first);
    return found;
}

void SetHeadlessReachable(bool reachable) {
    *headlessReachable = reachable;
}

void OpenUrl(const std::string& url) {
    if (!App::IsHeadless() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("No browser could be opened.");
}

std::string Clipboard() {
    if (App::IsHeadless()) return *headlessClipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    // Kept with a display too, though Clipboard reads it only when headless.
    headlessClipboard = text;
    if (!App::IsHeadless()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::System
