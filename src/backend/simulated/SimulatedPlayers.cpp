#include "backend/simulated/SimulatedPlayers.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"

namespace backend::simulated {

using namespace engine;

namespace {

constexpr std::array Countries{"US", "GB", "DE", "TR", "FR", "BR", "JP", "CA", "ES", "IT"};
constexpr std::array Badges{"", "", "country_silver", "country_gold", "voyage_silver", "voyage_gold"};
/// As many as the game's avatar catalogue and its frames that every player has.
constexpr int AvatarCount = 20;
constexpr int FreeFrameCount = 6;
constexpr int LeagueCount = 6;

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        const std::string text = Paths::ReadFile(Paths::Asset("config/username_list.txt")).value_or("");
        for (const std::string& line : Split(text, '\n')) {
            const std::string_view name = Trim(line);
            if (!name.empty()) read.emplace_back(name);
        }
        if (read.empty()) read.emplace_back("Knitter");
        return read;
    }();
    return names;
}

}  // namespace

uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

Player Make(uint64_t board, int index, const std::string& tag) {
    const uint64_t seed = Mix(board * 7919 + static_cast<uint64_t>(index));
    const std::vector<std::string>& names = Names();
    std::string name = names[seed % names.size()];
    // A name drawn twice on one board gets a number, as a player would take one.
    if (static_cast<size_t>(index) >= names.size()) name += std::to_string(seed % 90 + 10);
    const Json picture = Json::Object()
                             .Set("avatarId", static_cast<int>(seed % AvatarCount))
                             .Set("frameId", static_cast<int>((seed >> 8) % FreeFrameCount))
                             .Set("badgeId", Badges[(seed >> 16) % Badges.size()]);
    return {.name = std::move(name),
            .country = Countries[(seed >> 24) % Countries.size()],
            .socialId = fmt::format("{}{}x{}", tag, board, index),
            .profilePicture = picture.Dump(),
            .badge = static_cast<int>((seed >> 32) % LeagueCount),
            .seed = Mix(seed)};
}

}  // namespace backend::simulated
