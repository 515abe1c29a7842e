/*
 * Makes up players from a tag, a board number and an index, so that none has to be stored: the
 * same three give the same player as long as the name list and the constants stay unchanged. Make
 * mixes board and index into a seed and draws the name, looks and statistics from it. FromSocialId
 * goes the other way: it reads board and index out of an id and runs Make again.
 */
#include "backend/simulated/SimulatedPlayers.h"

#include <array>
#include <charconv>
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
/// Their levels, which the game shows from 1.
constexpr int LowestLevel = 20;
constexpr int LevelSpread = 280;

// Read once, at the first call, and kept from then on. A missing or blank file still leaves one
// name, because Make takes a remainder by the list's size.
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

// The SplitMix64 step, which scatters neighbouring inputs; its unsigned overflow wraps harmlessly.
// Without the addition 0 would stay 0.
uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

Player Make(uint64_t board, int index, std::string_view tag) {
    // Board 7 with index 1 mixes 55434. Neighbouring boards start 7919 apart, so they share no
    // seeds while indexes stay below that.
    const auto seedAt = [board](int at) { return Mix(board * 7919 + static_cast<uint64_t>(at)); };
    const uint64_t seed = seedAt(index);
    const std::vector<std::string>& names = Names();
    std::string name = names[seed % names.size()];
    // A name drawn twice on one board gets a number, as a player would take one.
    bool drawnBefore = static_cast<size_t>(index) >= names.size();
    // Replays the earlier draws of this board. From index names.size() on, a name counts as drawn
    // without a search, which keeps the loop shorter than the list.
    for (int earlier = 0; earlier < index && !drawnBefore; ++earlier) {
        drawnBefore = seedAt(earlier) % names.size() == seed % names.size();
    }
    if (drawnBefore) name += std::to_string(seed % 90 + 10);
    const Json picture = Json::Object()
                             .Set("avatarId", static_cast<int>(seed % AvatarCount))
                             .Set("frameId", static_cast<int>((seed >> 8) % FreeFrameCount))
                             .Set("badgeId", Badges[(seed >> 16) % Badges.size()]);
    const int level = LowestLevel + static_cast<int>((seed >> 40) % LevelSpread);
    // The current streak is at most 5 and the longest at least 6, so they cannot contradict each
    // other. Level 21 gives 10 to 29 first-try wins.
    const Json content =
        Json::Object()
            .Set("level", level)
            .Set("inGameStats", Json::Object()
                                    .Set("firstTryWins", level / 2 + static_cast<int>((seed >> 12) % 20))
                                    .Set("currentWinStreak", static_cast<int>((seed >> 20) % 6))
                                    .Set("longestWinStreak", 6 + static_cast<int>((seed >> 28) % 30))
                                    .Set("tournamentWins", static_cast<int>((seed >> 36) % 12)));
    // The seed is mixed again so that a caller's draws, such as a score, do not follow the bits
    // used here. FromSocialId parses this id's form, so the two must change together.
    return {.name = std::move(name),
            .country = Countries[(seed >> 24) % Countries.size()],
            .socialId = fmt::format("{}{}x{}", tag, board, index),
            .profilePicture = picture.Dump(),
            .badge = static_cast<int>((seed >> 32) % LeagueCount),
            .content = content.Dump(),
            .seed = Mix(seed)};
}

std::optional<Player> FromSocialId(std::string_view socialId) {
    for (const std::string_view tag : {TournamentTag, LeaderboardTag}) {
        if (!socialId.starts_with(tag)) continue;
        const std::string_view rest = socialId.substr(tag.size());
        const size_t separator = rest.find('x');
        if (separator == std::string_view::npos) continue;
        uint64_t board = 0;
        int index = 0;
        const std::string_view boardText = rest.substr(0, separator);
        const std::string_view indexText = rest.substr(separator + 1);
        const auto boardRead = std::from_chars(boardText.data(), boardText.data() + boardText.size(), board);
        const auto indexRead = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // from_chars succeeds on leading digits alone, so the end pointers matter: without them
        // "7x1a" would pass as "7x1". The signed index may also read a minus.
        if (boardRead.ec != std::errc{} || boardRead.ptr != boardText.data() + boardText.size() ||
            indexRead.ec != std::errc{} || indexRead.ptr != indexText.data() + indexText.size() || index < 0) {
            continue;
        }
        Player player = Make(board, index, tag);
        // Only the id's one spelling: "tr07x1" or "tr7x01" is nobody's.
        if (player.socialId == socialId) return player;
    }
    return std::nullopt;
}

}  // namespace backend::simulated
