// The players: one record a user id, made at the first fetch with a social id that never changes, and the name,
// pictures and contents that the game saves. Others see a player through the social id alone, never the user id.

#include <array>

#include <fmt/format.h>

#include "backend/Backend.h"
#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/Sockets.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "backend/team/Teams.h"
#include "engine/core/Strings.h"
#include "engine/net/Signature.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

/// The error code of a name that the word list refuses; the client shows the message's words.
constexpr int ProfaneName = 2100;
constexpr int UnknownPlayer = 2101;
constexpr int MissingUser = 2102;

/// The profile picture and the contents are documents that the game writes; they may be longer than a chat line.
constexpr size_t LongestDocument = 8000;
constexpr const char* DefaultCountry = "US";
constexpr size_t SocialIdDigits = 16;

/// Words that no player's name may hold, in lower case, matched anywhere in the name once spaces, dots and
/// underscores are taken out, so that "F.u c_k" is caught too.
constexpr std::array ProfaneWords{"fuck",  "shit", "bitch",  "cunt",   "whore",  "bastard", "asshole", "dick",
                                  "pussy", "slut", "nigger", "faggot", "wanker", "twat",    "retard"};

struct PlayerRequest {
    std::string user_id;
    /// The device's locale, as "en_US": the player's country when the record is made.
    std::optional<std::string> locale;
    JSON_MEMBERS(user_id, locale)
};

struct PlayerSave {
    std::string user_id;
    std::optional<std::string> player_name;
    std::optional<std::string> profile_picture;
    std::optional<std::string> content;
    std::optional<int> status;
    std::optional<int> badge;
    std::optional<int64_t> level;
    JSON_MEMBERS(user_id, player_name, profile_picture, content, status, badge, level)
};

/// As the client reads it, with the team and the statistics of the teams' records.
struct Player {
    std::string player_name;
    std::string country;
    std::string social_id;
    std::string profile_picture;
    std::string content;
    int status = 0;
    int badge = 0;
    int64_t level = 0;
    int server_id = 1;
    Json team;
    Json stats = Json::Array();
    JSON_MEMBERS(player_name, country, social_id, profile_picture, content, status, badge, level, server_id, team,
                 stats)
};

constexpr const char* PlayerColumns =
    "SELECT player_name, country, social_id, profile_picture, content, status, badge, level, server_id FROM players ";

Player FromRow(Sql::Database& store, const Sql::Row& row) {
    Player player{.player_name = Sql::AsText(row.at(0)),
                  .country = Sql::AsText(row.at(1)),
                  .social_id = Sql::AsText(row.at(2)),
                  .profile_picture = Sql::AsText(row.at(3)),
                  .content = Sql::AsText(row.at(4)),
                  .status = static_cast<int>(Sql::AsInt(row.at(5))),
                  .badge = static_cast<int>(Sql::AsInt(row.at(6))),
                  .level = Sql::AsInt(row.at(7)),
                  .server_id = static_cast<int>(Sql::AsInt(row.at(8)))};
    player.team = teams::PlayerTeam(store, player.social_id);
    player.stats = teams::PlayerStats(store, player.social_id);
    return player;
}

std::optional<Player> FindByUser(Exchange& exchange) {
    const auto rows = exchange.store.Query(std::string(PlayerColumns) + "WHERE user_id = ?", {exchange.userId});
    if (rows.empty()) return std::nullopt;
    return FromRow(exchange.store, rows.front());
}

void RequireUser(const Exchange& exchange) {
    CheckText(exchange.userId, "user_id", Limits::LongestName);
    if (exchange.userId.empty()) throw Refusal(400, MissingUser, "The body names no user_id");
}

/// "en_US" gives "US"; anything that does not end in two letters gives the default.
std::string CountryOf(const std::optional<std::string>& locale) {
    const std::string text = locale.value_or("");
    const size_t separator = text.find_last_of("_-");
    if (separator == std::string::npos || text.size() - separator != 3) return DefaultCountry;
    std::string country = text.substr(separator + 1);
    for (char& letter : country) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') return DefaultCountry;
    }
    return country;
}

/// A one-way digest of the user id and the moment of the first fetch, so that nobody can work the user id out of it,
/// while the same first start on the same clock gives the same id; kept for good once given.
std::string NewSocialId(const Exchange& exchange, int attempt) {
    return engine::HmacSha256(exchange.userId, fmt::format("{0}:{1}", exchange.now, attempt)).substr(0, SocialIdDigits);
}

Player FetchPlayer(const PlayerRequest& request, Exchange& exchange) {
    RequireUser(exchange);
    if (std::optional<Player> player = FindByUser(exchange)) return *player;
    int attempt = 0;
    std::string socialId = NewSocialId(exchange, attempt);
    while (exchange.store.QueryValue("SELECT 1 FROM players WHERE social_id = ?", {socialId})) {
        socialId = NewSocialId(exchange, ++attempt);
    }
    exchange.store.Execute(
        "INSERT INTO players (user_id, social_id, country, player_name, profile_picture, content, status, badge, "
        "level, server_id, created) VALUES (?, ?, ?, '', '', '', 0, 0, 0, 1, ?)",
        {exchange.userId, socialId, CountryOf(request.locale), exchange.NowMilliseconds()});
    return FindByUser(exchange).value();
}

bool IsProfane(std::string_view name) {
    std::string squeezed;
    for (const char letter : ToLower(name)) {
        if (letter != ' ' && letter != '.' && letter != '_' && letter != '-') squeezed += letter;
    }
    return std::ranges::any_of(ProfaneWords,
                               [&](const char* word) { return squeezed.find(word) != std::string::npos; });
}

Player SavePlayer(const PlayerSave& request, Exchange& exchange) {
    RequireUser(exchange);
    const std::string name = request.player_name.value_or("");
    CheckText(name, "player_name", Limits::LongestName);
    if (IsProfane(name)) throw Refusal(400, ProfaneName, "playername is profane");
    const std::string picture = request.profile_picture.value_or("");
    const std::string content = request.content.value_or("");
    CheckText(picture, "profile_picture", LongestDocument);
    CheckText(content, "content", LongestDocument);
    if (!FindByUser(exchange)) FetchPlayer({}, exchange);
    exchange.store.Execute(
        "UPDATE players SET player_name = ?, profile_picture = ?, content = ?, status = ?, badge = ?, level = ? "
        "WHERE user_id = ?",
        {name, picture, content, int64_t{request.status.value_or(0)}, int64_t{request.badge.value_or(0)},
         request.level.value_or(0), exchange.userId});
    return FindByUser(exchange).value();
}

Player PlayerBySocialId(const NoMembers&, Exchange& exchange) {
    const std::string& socialId = exchange.path.at("socialId");
    const auto rows = exchange.store.Query(std::string(PlayerColumns) + "WHERE social_id = ?", {socialId});
    if (!rows.empty()) return FromRow(exchange.store, rows.front());
    // The boards' other players are nobody's records, but their rows open their pages too.
    if (const std::optional<simulated::Player> other = simulated::FromSocialId(socialId)) {
        return {.player_name = other->name,
                .country = other->country,
                .social_id = other->socialId,
                .profile_picture = other->profilePicture,
                .content = other->content,
                .badge = other->badge};
    }
    throw Refusal(404, UnknownPlayer, "There is no player with this social id");
}

// A connection may join its own player's channel: the social id of its address must be the one that the players'
// records give the user id of its token.
bool IsOwnPlayer(const SocketIdentity& who, std::string_view channel, Backend& backend) {
    if (who.socialId.empty() || channel != "player_" + who.socialId) return false;
    bool owns = false;
    backend.WithStore([&](Sql::Database& store) {
        owns = store.QueryValue("SELECT 1 FROM players WHERE user_id = ? AND social_id = ?", {who.userId, who.socialId})
                   .has_value();
    });
    return owns;
}

[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS players (user_id TEXT PRIMARY KEY, social_id TEXT NOT NULL UNIQUE, "
    "country TEXT NOT NULL, player_name TEXT NOT NULL, profile_picture TEXT NOT NULL, content TEXT NOT NULL, "
    "status INTEGER NOT NULL, badge INTEGER NOT NULL, level INTEGER NOT NULL, server_id INTEGER NOT NULL, "
    "created INTEGER NOT NULL)");
[[maybe_unused]] const bool channels = AddChannels({{"player_", IsOwnPlayer, nullptr}});
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/player", Access::Signed, Typed<FetchPlayer>},
    {Method::Post, "/proxy/api/v1/player/save", Access::Signed, Typed<SavePlayer>},
    {Method::Post, "/proxy/api/v1/player/{socialId}/detail", Access::Signed, Typed<PlayerBySocialId>},
});

}  // namespace
}  // namespace backend
