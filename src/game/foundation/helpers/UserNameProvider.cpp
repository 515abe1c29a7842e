/*
 * Hands out names from a text file, loaded into a shared state together with the indexes already
 * used. If the file is missing or has no names, a numbered player name takes their place.
 */
#include "game/foundation/helpers/UserNameProvider.h"

#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/Game.h"

namespace vintral::UserNameProvider {
namespace {

constexpr int MaxPicks = 1000;

std::vector<std::string> LoadNames() {
    const auto text = Paths::ReadFile(Paths::Asset("config/username_list.txt"));
    if (!text) {
        Log::Error("UserNameProvider: Resources/username_list.txt bulunamadı!");
        return {};
    }
    std::vector<std::string> names;
    // A Windows line end becomes two line feeds here, and the blank line this leaves is skipped
    // like the others.
    for (const std::string& line : Split(ReplaceAll(*text, "\r", "\n"), '\n')) {
        if (!IsBlank(line)) names.emplace_back(Trim(line));
    }
    if (names.empty()) Log::Warning("UserNameProvider: username_list.txt içerisinde yeterli sayıda userName yok!");
    return names;
}

struct Names {
    std::vector<std::string> all = LoadNames();
    std::set<int> used;
    RandomGenerator random{Calendar::DeviceTicks()};

    int Pick() { return random.Range(0, Count(all)); }
};
Static<Names> names;

}  // namespace

std::string GetRandomName(bool allowRepeats) {
    if (names->all.empty()) return Format("Player_{0}", Random::Range(10000, 99999));
    if (!allowRepeats) {
        // Once each index has been used, a new round starts.
        if (names->used.size() >= names->all.size()) names->used.clear();
        for (int pick = 0; pick < MaxPicks; ++pick) {
            // `insert` reports whether the index was new, so a used one leads to another pick.
            if (const int index = names->Pick(); names->used.insert(index).second) return names->all[index];
        }
    }
    return names->all[names->Pick()];
}

}  // namespace vintral::UserNameProvider
