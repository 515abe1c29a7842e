#pragma once

#include <string>

/// What the operating system can tell and do.
namespace engine::System {

/// As "Linux 6.1.0".
std::string OsVersion();
std::string CpuArchitecture();
/// As "en_GB".
std::string Locale();

/// 32 lower-case hexadecimal digits that name this installation. Made at the first call and kept in the data folder,
/// so that it outlives a reset of the saved values.
std::string DeviceId();

/// Some network interface other than loopback is up. Always true headless.
bool IsNetworkReachable();
/// In the player's browser. Does nothing headless.
void OpenUrl(const std::string& url);

/// Headless, the clipboard is the app's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace engine::System
