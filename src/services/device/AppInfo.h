#pragma once

#include <string_view>

/// How the store and the publisher know this build.
namespace device::AppInfo {

inline constexpr std::string_view Identifier = "qdx.tamsel";
inline constexpr std::string_view BuildNumber = "1";
/// Where the app is updated. Set it for the store that the build ships in.
inline constexpr std::string_view StorePageUrl = "https://store.example/apps/qdx.tamsel";

/// Dotted, as "1.0.0".
std::string_view Version();

}  // namespace device::AppInfo
