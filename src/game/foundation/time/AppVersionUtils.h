#pragma once

#include <string_view>

namespace vintral::AppVersionUtils {

/// -1, 0 or 1. A piece that is missing or not a number counts as 0; an empty version sorts first.
int CompareVersions(std::string_view a, std::string_view b);
bool IsAppAtLeast(std::string_view required);

}  // namespace vintral::AppVersionUtils
