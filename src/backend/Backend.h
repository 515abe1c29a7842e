#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/net/HttpMessage.h"

namespace engine::Sql {
class Database;
}

/// The local stand-in for the publisher's servers. The same handlers run inside the game and in vintral-backend.
namespace backend {

class SocketHub;

/// The address under which the game reaches the embedded backend. The name can never resolve.
inline constexpr const char* EmbeddedUrl = "https://backend.vintral.invalid";

/// The name of the store's file beside the player's save, when the backend runs inside the game.
inline constexpr const char* EmbeddedStoreName = "backend.db";

/// A store that is damaged, or whose tables are of another shape than the services make: the backend serves nothing
/// from it, since it would answer wrongly. Inside the game it is set aside and a new store is made.
class DamagedStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A store that takes no write, as a read-only or immutable file: the backend serves nothing from it, since it would
/// fail every write.
class UnwritableStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Settings {
    /// Read from the game's publisher.json, as the game signs with them.
    static Settings FromAccount(const std::filesystem::path& publisherFile);

    std::filesystem::path storeFile;
    std::string gameId;
    /// Signs requests and tokens. Never logged.
    std::string gameSecret;
    /// Ticks of 100 ns since year 1 (UTC). The engine's server date unless a test gives another.
    std::function<int64_t()> clock;
    /// Inside the game, a store that fails the check is renamed to FILE.damaged-N with its logs, as the save is, and
    /// a new one is made: the player has no other way back to the league, teams and chat. vintral-backend refuses it
    /// instead, since an operator's records are not to be thrown aside.
    bool setsDamageAside = false;
};

/// The handlers, their store and their clock. Requests may come from any thread; they are answered one at a time.
class Backend {
public:
    /// The store opens with the first request. Throws nothing.
    explicit Backend(Settings settings);
    ~Backend();

    engine::http::Response Handle(const engine::http::Request& request);

    /// Opens the store now, and checks the whole file, its tables' shape and that the system lets it be written.
    /// Throws DamagedStore for one that fails (unless `setsDamageAside`), UnwritableStore for one that may only be
    /// read, and engine::Sql::SqlError when it cannot be had. Until it opens, each request tries again, and fails
    /// with 500.
    void OpenStore();
    /// Runs `use` with the store, between requests. For tools and tests that read records.
    void WithStore(const std::function<void(engine::Sql::Database&)>& use);

    /// The chat's web sockets, which the handlers reach too.
    SocketHub& Sockets() { return *_sockets; }

    const Settings& GetSettings() const { return _settings; }
    int64_t Now() const;

private:
    engine::http::Response Answer(const engine::http::Request& request);
    engine::Sql::Database& Store();
    std::unique_ptr<engine::Sql::Database> OpenChecked() const;

    Settings _settings;
    std::mutex _turn;
    std::unique_ptr<engine::Sql::Database> _store;
    std::unique_ptr<SocketHub> _sockets;
};

}  // namespace backend
