#pragma once

#include <map>

#include "engine/json/Json.h"
#include "engine/store/Store.h"
#include "playtest/Playtest.h"

namespace playtest {

using SavedValues = std::map<std::string, engine::Store::Value>;

/// One run of the game on a copy of the script's save, at the script's dates. It leaves the script as it found it.
class Visit {
public:
    explicit Visit(Playtest& play);
    Visit(const Visit&) = delete;
    ~Visit();

    /// Which lines of the script must hold: all, those without `maybe`, or none.
    enum class Demand { All, Unmarked, None };

    /// Starts the game, which must come to take input, and then runs the script.
    void Play(const std::filesystem::path& script, Demand demand);

    /// The store when it was copied, once the game took input, and after the script.
    SavedValues before, started, after;
    /// The remote mirror's last upload after the script, a member a value of the save.
    engine::Json mirrored;

private:
    Playtest& _play;
    std::filesystem::path _ownFolder;
    int64_t _deviceDate;
    int64_t _serverDate;
};

}  // namespace playtest
