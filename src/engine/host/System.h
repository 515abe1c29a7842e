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

/// Some network interface other than loopback is up. Headless, it is what `SetHeadlessReachable` last said, at first
/// true.
bool IsNetworkReachable();
/// The connection that a headless run pretends to have, so that a test can take it away and give it back.
void SetHeadlessReachable(bool reachable);
/// In the player's browser. Does nothing headless.
void OpenUrl(const std::string& url);

/// Headless, the clipboard is the app's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace engine::System
