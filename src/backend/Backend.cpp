/*
 * Answers the publisher's requests from an SQLite store. Handle takes the lock, lets Answer do the
 * work and turns exceptions into error replies after a rollback. Answer finds the route, checks
 * the signature where the route asks for it, runs the handler in a transaction and tells the
 * sockets once that is committed. The store opens on first use through Store, and OpenChecked
 * refuses a file that is damaged, of another shape or not writable. Store and Answer expect the
 * caller to hold the lock.
 */
#include "backend/Backend.h"

#include <cerrno>

#include <openssl/crypto.h>
#include <unistd.h>

#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/Sockets.h"
#include "backend/StoreShape.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/net/Signature.h"
#include "engine/store/SetAside.h"
#include "engine/store/Sql.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

/// SQLite makes the log beside the store at each opening, so a folder that the system lets it read alone, as one that
/// is read-only or immutable, fails the opening or every write.
bool IsFolderReadOnly(const std::filesystem::path& file) {
    // A bare file name has no parent, and its folder is the current one.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access(folder.c_str(), W_OK | X_OK) == 0) return false;
    // Other failures, such as a folder that does not exist, are left for the opening itself to
    // report.
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// The first match wins. The pointer leads into the request and is valid only as long as that is.
const std::string* FindHeader(const Request& request, std::string_view name) {
    for (const auto& [field, value] : request.headers) {
        if (EqualsIgnoreCase(field, name)) return &value;
    }
    return nullptr;
}

// CRYPTO_memcmp takes the same time wherever the bytes differ, so the time of an answer does not
// tell how much of a guess was right. It reads equally many bytes from both, hence the check of
// sizes first.
bool SameSecretly(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// As GenericNetworkManager signs: the game's id, and the HMAC of the body under the game's secret.
void CheckSignature(const Request& request, const Settings& settings) {
    const std::string* gameId = FindHeader(request, "GameID");
    const std::string* signature = FindHeader(request, "Authorization");
    if (!gameId || !signature) throw Refusal(401, ErrorCode::Unsigned, "The request is not signed");
    // Without a secret of its own anybody could sign, so nothing is taken as signed.
    if (settings.gameSecret.empty() || !SameSecretly(*gameId, settings.gameId) ||
        !SameSecretly(ToLower(*signature), HmacSha256(settings.gameSecret, request.body))) {
        throw Refusal(401, ErrorCode::BadSignature, "The request's signature is wrong");
    }
}

Json ParseBody(const std::string& body) {
    if (body.size() > Limits::LargestBody) throw Refusal(413, ErrorCode::TooLarge, "The body is too large");
    // A request without a body, as a GET usually is, gets a null value here and not a parse error.
    if (IsBlank(body)) return {};
    try {
        return Json::Parse(body);
    } catch (const JsonError& error) {
        throw Refusal(400, ErrorCode::BadJson, fmt::format("The body is not JSON: {}", error.what()));
    }
}

int FromHex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// A path segment as the client percent-encoded it. A damaged escape makes the path fit no route.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        // Both digits must lie within the text: "%4" at its end is damaged, while "%41" gives 4 *
        // 16 + 1 = 65, the letter A.
        if (at + 2 >= text.size()) return std::nullopt;
        const int high = FromHex(text[at + 1]), low = FromHex(text[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the percent sign.
        at += 2;
    }
    return decoded;
}

/// Whether `path` fits the route's, whose segments in braces stand for any one segment; fills those.
bool Fits(std::string_view pattern, std::string_view path, std::map<std::string, std::string, std::less<>>& values) {
    // Split before decoding, so that an encoded slash, "%2F", stays inside its segment and does
    // not make two of it.
    const std::vector<std::string> wanted = Split(pattern, '/'), given = Split(path, '/');
    if (wanted.size() != given.size()) return false;
    for (size_t at = 0; at < wanted.size(); ++at) {
        const std::string& segment = wanted[at];
        // "{id}" yields the name "id", while "{}" has nothing to name and is compared as plain
        // text.
        if (segment.size() > 2 && segment.front() == '{' && segment.back() == '}') {
            const std::optional<std::string> value = PercentDecoded(given[at]);
            if (!value || value->empty()) return false;
            values[segment.substr(1, segment.size() - 2)] = *value;
        } else if (segment != given[at]) {
            return false;
        }
    }
    return true;
}

// With no route, hasOtherMethod tells a path that exists under another method (405) from an
// unknown one (404).
struct Found {
    const Route* route = nullptr;
    bool hasOtherMethod = false;
    std::map<std::string, std::string, std::less<>> values;
};

Found FindRoute(Method method, std::string_view path) {
    Found found;
    for (const Route& route : AllRoutes()) {
        // Made anew for each route, since Fits may have filled some values before it fails.
        std::map<std::string, std::string, std::less<>> values;
        if (!Fits(route.path, path, values)) continue;
        if (route.method != method) {
            found.hasOtherMethod = true;
            continue;
        }
        // The first fit wins, so the order of AllRoutes decides between two that match. The
        // pointer is used after this function returns, so the routes must last.
        found.route = &route;
        found.values = std::move(values);
        return found;
    }
    return found;
}

}  // namespace

Settings Settings::FromAccount(const std::filesystem::path& publisherFile) {
    const std::optional<std::string> text = Paths::ReadFile(publisherFile);
    // A missing or malformed file gives empty fields and no exception, so the caller has to check
    // them.
    const Json account = text ? Json::TryParse(*text).value_or(Json()) : Json();
    return {.gameId = account["gameId"].AsText(), .gameSecret = account["gameSecret"].AsText()};
}

Backend::Backend(Settings settings) : _settings(std::move(settings)), _sockets(std::make_unique<SocketHub>(*this)) {
    if (!_settings.clock) _settings.clock = Calendar::ServerTicks;
}

// Defined here because the header only declares SocketHub and Sql::Database, and unique_ptr needs
// the whole type to delete one.
Backend::~Backend() = default;

int64_t Backend::Now() const {
    return _settings.clock();
}

void Backend::OpenStore() {
    const std::scoped_lock turn(_turn);
    Store();
}

std::unique_ptr<Sql::Database> Backend::OpenChecked() const {
    const std::string file = _settings.storeFile.string();
    if (IsFolderReadOnly(_settings.storeFile)) {
        throw UnwritableStore(
            fmt::format("The store {} cannot be written: the system lets its folder be read alone", file));
    }
    std::unique_ptr<Sql::Database> store;
    try {
        store = std::make_unique<Sql::Database>(_settings.storeFile);
    } catch (const Sql::DamagedFile& error) {
        throw DamagedStore(fmt::format("The store {} is damaged: {}", file, error.what()));
    }
    std::optional<std::string> fault;
    try {
        // The search for damage can itself run into it and throw, which the handler below turns
        // into the same kind of fault.
        if (const std::optional<std::string> damage = store->FindDamage()) {
            fault = fmt::format("The store {} is damaged: {}", file, *damage);
        } else if (const std::optional<std::string> other = FindOtherShape(*store)) {
            // Before the tables are made, so that nothing is added to a store that is refused.
            fault = fmt::format("The store {} holds {} in another shape than this backend makes it", file, *other);
        }
    } catch (const Sql::DamagedFile& error) {
        fault = fmt::format("The store {} is damaged: {}", file, error.what());
    }
    // Throwing destroys the local store and so closes the file, before Store renames it.
    if (fault) {
        // A store that is set aside goes as it was found, its log beside it. One that is refused keeps the log folded
        // in, so that the file can be moved away alone.
        if (_settings.setsDamageAside) store->LeaveLogOnClose();
        throw DamagedStore(*fault);
    }
    // Asked after the checks, so a file that is both damaged and read-only is reported as damaged.
    if (store->IsReadOnly()) {
        throw UnwritableStore(fmt::format("The store {} cannot be written: the system lets it be read alone", file));
    }
    // Runs at every opening, so each script must leave tables that already exist as they are.
    for (const std::string_view tables : AllTables()) store->Script(tables);
    return store;
}

Sql::Database& Backend::Store() {
    // Stays null when the opening throws, which is why the next request tries again.
    if (!_store) {
        try {
            _store = OpenChecked();
        } catch (const DamagedStore& damage) {
            if (!_settings.setsDamageAside) throw;
            const std::filesystem::path aside = SetAside(_settings.storeFile);
            Log::Warning("{}. It has been set aside as {}, and a new store is made.", damage.what(), aside.string());
            // Tried once more only: a second failure goes to the caller.
            _store = OpenChecked();
        }
    }
    return *_store;
}

void Backend::WithStore(const std::function<void(Sql::Database&)>& use) {
    // The mutex is not recursive, so `use` must not call Handle, OpenStore or WithStore, which
    // would wait for themselves.
    const std::scoped_lock turn(_turn);
    use(Store());
}

Response Backend::Handle(const Request& request) {
    const std::scoped_lock turn(_turn);
    try {
        return Answer(request);
    } catch (const Refusal& refusal) {
        // A refusal can come before Begin, as for an unknown path, so Rollback has to bear that no
        // transaction is open.
        if (_store) _store->Rollback();
        return ErrorReply(refusal.status, refusal.code, refusal.what());
    } catch (const std::exception& error) {
        if (_store) _store->Rollback();
        // The cause goes to the log alone, and the client gets a general text. The query is cut
        // off, as it may carry a token.
        Log::Error("[Backend] {} failed: {}", request.url.substr(0, request.url.find('?')), error.what());
        return ErrorReply(500, ErrorCode::Failed, "The server failed on this request");
    }
}

Response Backend::Answer(const Request& request) {
    const std::string_view path = std::string_view(request.url).substr(0, request.url.find('?'));
    Found found = FindRoute(request.method, path);
    if (!found.route) {
        if (found.hasOtherMethod) throw Refusal(405, ErrorCode::WrongMethod, "The path takes another method");
        throw Refusal(404, ErrorCode::NotFound, "There is nothing at this path");
    }
    // Comes before the store is opened and the body parsed, so an unsigned request is refused
    // without either.
    if (found.route->access == Access::Signed) CheckSignature(request, _settings);
    // The members are filled in this order, so a store that cannot be opened is reported before a
    // malformed body. The time is read once, and the whole exchange sees the same moment.
    Exchange exchange{.request = request, .store = Store(), .now = Now(), .body = ParseBody(request.body)};
    exchange.path = std::move(found.values);
    if (found.route->access == Access::Signed && exchange.body.IsObject()) {
        // On a route that needs no signature userId stays unset, whatever the body names.
        exchange.userId = exchange.body["user_id"].AsText();
    }
    exchange.store.Begin();
    Response response = found.route->handle(exchange);
    exchange.store.Commit();
    // Sent after the commit, so that nobody hears of a record that was rolled back. An exception
    // from here on still answers 500, though the records are kept.
    for (const Exchange::Publication& publication : exchange.publications) {
        Sockets().Publish(publication.channel, publication.type, publication.payload);
    }
    // Follows the publications, so whoever leaves is still in the channel when this exchange's
    // messages go out.
    for (const Exchange::Departure& departure : exchange.departures) {
        Sockets().Leave(departure.socialId, departure.channel);
    }
    return response;
}

}  // namespace backend
