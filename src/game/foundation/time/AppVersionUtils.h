#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vintral::AppVersionUtils {

/// -1, 0 or 1. A piece that is missing or not a number counts as 0; an empty version sorts first.
int CompareVersions(std::string_view a, std::string_view b);
bool IsAppAtLeast(std::string_view required);

/// The pieces of a dotted version (major.minor, and optionally build and revision); nothing when a piece is not a
/// number or there are more than four.
std::optional<std::vector<int>> ParseDottedVersion(std::string_view version);
/// -1, 0 or 1, piece by piece, where a missing piece sorts before 0: 1.2 is lower than 1.2.0.
int CompareDottedVersions(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace vintral::AppVersionUtils
