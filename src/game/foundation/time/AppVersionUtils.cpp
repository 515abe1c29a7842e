/*
 * Compares versions in two ways. CompareVersions is lenient and takes any text, while
 * ParseDottedVersion rejects malformed text and hands CompareDottedVersions plain numbers.
 */
#include "game/foundation/time/AppVersionUtils.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "services/device/AppInfo.h"

namespace vintral::AppVersionUtils {
namespace {

// Reading past the end gives 0, which is what makes 1.2 equal to 1.2.0 in CompareVersions.
int NumberAt(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? engine::ParseInt(pieces[index]).value_or(0) : 0;
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    if (a.empty()) return b.empty() ? 0 : -1;
    if (b.empty()) return 1;
    const std::vector<std::string> left = engine::Split(a, '.');
    const std::vector<std::string> right = engine::Split(b, '.');
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Pieces compare as numbers, not as text: for 1.10 against 1.9, the second piece gives 10
        // > 9 and the result is 1.
        if (NumberAt(left, i) != NumberAt(right, i)) return NumberAt(left, i) < NumberAt(right, i) ? -1 : 1;
    }
    return 0;
}

bool IsAppAtLeast(std::string_view required) {
    return CompareVersions(device::AppInfo::Version(), required) >= 0;
}

std::optional<std::vector<int>> ParseDottedVersion(std::string_view version) {
    const std::vector<std::string> pieces = engine::Split(version, '.');
    if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        const std::optional<int> number = engine::ParseInt(piece);
        // Refusing negative pieces keeps -1 free for CompareDottedVersions to stand for a missing
        // piece.
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

int CompareDottedVersions(const std::vector<int>& a, const std::vector<int>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // A missing piece sorts before any number, 0 included.
        const int left = i < a.size() ? a[i] : -1;
        const int right = i < b.size() ? b[i] : -1;
        // For 1.2 against 1.2.0 the third pass compares -1 with 0 and returns -1.
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

}  // namespace vintral::AppVersionUtils
