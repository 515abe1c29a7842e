#include "engine/store/SetAside.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The log of the writes not yet folded into the file, and its index.
constexpr std::array<std::string_view, 2> LogSuffixes = {"-wal", "-shm"};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Also a link that leads nowhere.
bool IsPresent(const fs::path& entry) {
    std::error_code error;
    return fs::exists(fs::symlink_status(entry, error));
}

bool IsTaken(const fs::path& file) {
    if (IsPresent(file)) return true;
    for (const std::string_view suffix : LogSuffixes) {
        if (IsPresent(WithSuffix(file, suffix))) return true;
    }
    return false;
}

}  // namespace

fs::path SetAside(const fs::path& file) {
    fs::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (IsTaken(aside));

    // The logs first, so that a new file under the old name never finds the damaged one's log beside it.
    for (const std::string_view suffix : LogSuffixes) {
        if (IsPresent(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace engine
