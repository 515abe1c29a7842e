#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Static.h"

namespace vintral {

/// The pictures of the pass's rewards, by the configuration's `iconId`.
class RewardIconCatalog {
public:
    struct Entry {
        std::string id;
        std::string icon;
    };

    std::vector<Entry> entries;
    std::string coinFallbackIcon;

    /// The catalogue of the running game, once the manager has initialised it; null before.
    static const RewardIconCatalog* Instance() { return *s_instance; }
    /// Makes this the catalogue of the game. A later entry replaces an earlier one of the same id.
    void Initialize();
    /// When the catalogue that was initialised goes away.
    static void ClearInstance(const RewardIconCatalog& catalog) {
        if (*s_instance == &catalog) s_instance = nullptr;
    }
    /// The picture of the id, or the coin fallback with a warning.
    std::string GetIcon(const std::string& iconId) const;

    /// The catalogue that ships with the game.
    static const RewardIconCatalog& Shipped();

private:
    std::map<std::string, std::string> _icons;
    static inline engine::Static<const RewardIconCatalog*> s_instance{nullptr};
};

}  // namespace vintral
