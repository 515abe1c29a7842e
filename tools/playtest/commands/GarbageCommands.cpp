// Bad input: every key that the game reads during a script is spoiled in turn, and the script is played again.
// Every documented remote key (docs/configuration.md and the later features' pages) and every value of the save table
// must be among them.

#include <fstream>
#include <set>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/setup/ConfigurationDocs.h"
#include "app/setup/PublisherScene.h"
#include "backend/Backend.h"
#include "backend/Routes.h"
#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "game/foundation/save/PlayerData.h"
#include "playtest/Command.h"
#include "playtest/Jobs.h"
#include "playtest/garbage/Garbage.h"
#include "playtest/garbage/Replies.h"
#include "playtest/garbage/Visit.h"

using namespace engine;
using OlvendSDK::RemoteConfig;

namespace playtest {
namespace {

constexpr rlim_t HungAfterProcessorSeconds = 60;
constexpr rlim_t MostBytes = rlim_t{2} << 30;

/// Pairs of a spoiled key and a saved value that is meant to change with it.
std::set<std::pair<std::string, std::string>> allowedChanges;
/// Documented or saved keys that the visit need not read.
std::set<std::string> allowedUnread;
/// Routes of the backend that the visit of its replies need not reach.
std::set<std::string> allowedUnanswered;
/// Saved values that stay as they were when a route's answer cannot be read, as what it answers is not yet done.
std::map<std::string, std::set<std::string>> keptWhenUnreadable;

/// What the game does with good values.
struct Baseline {
    /// The keys that it read, with their values or else their defaults.
    std::map<std::string, std::string> remote;
    SavedValues saved;
    SavedValues before, started, after;
    engine::Json mirrored;
    /// The backend's routes that answered, with their latest answers.
    std::map<std::string, std::string> replies;
};

Baseline TakeBaseline(Playtest& play, const std::filesystem::path& script) {
    Baseline baseline;
    Visit visit(play);
    RemoteConfig::WatchReads([&](std::string_view key, std::string_view def) { baseline.remote.emplace(key, def); });
    Store::WatchReads([&](std::string_view key, const Store::Value& type) { baseline.saved.emplace(key, type); });
    visit.Play(script, Visit::Demand::All);
    RemoteConfig::WatchReads({});
    Store::WatchReads({});

    for (const auto& [key, value] : *play.options.configuration) {
        if (baseline.remote.contains(key)) baseline.remote[key] = value;
    }
    for (const SavedValues* values : {&visit.after, &visit.before}) {
        for (const auto& [key, value] : *values) baseline.saved[key] = value;
    }
    baseline.before = visit.before;
    baseline.started = visit.started;
    baseline.after = visit.after;
    baseline.mirrored = visit.mirrored;
    baseline.replies = Replies::Answered();
    return baseline;
}

std::string Describe(const SavedValues& values, const std::string& key) {
    if (!values.contains(key)) return "nothing";
    return std::visit([](const auto& value) { return fmt::to_string(value); }, values.at(key));
}

/// The two halves of a 64-bit value go by its own key, and so does a record's copy.
std::string WholeKey(const std::string& key) {
    constexpr std::string_view Copy = ".copy";
    const std::string whole = ReplaceAll(ReplaceAll(key, "_lowBits", ""), "_highBits", "");
    return whole.ends_with(Copy) ? whole.substr(0, whole.size() - Copy.size()) : whole;
}

/// A value that the game leaves alone when all is well must be left alone now.
void ExpectNothingLost(const Garbage& garbage, const SavedValues& before, const SavedValues& good,
                       const SavedValues& now) {
    const std::string spoiled = WholeKey(garbage.key);
    std::string losses;
    for (const auto& [key, value] : before) {
        if (WholeKey(key) == spoiled || allowedChanges.contains({spoiled, WholeKey(key)})) continue;
        const std::string was = Describe(before, key);
        if (Describe(good, key) != was || Describe(now, key) == was) continue;
        losses += fmt::format("\n  {} was {:.200} and is {:.200}", key, was, Describe(now, key));
    }
    if (!losses.empty()) Fail("another saved value has changed:{}", losses);
}

/// What the route's answer would have done is left undone by a body that cannot be read. A success with no body at all
/// may be the backend's way of saying that it is done.
void ExpectKept(const std::string& route, const std::string& body, const SavedValues& before, const SavedValues& now) {
    if (!keptWhenUnreadable.contains(route) || body.empty()) return;
    for (const std::string& key : keptWhenUnreadable.at(route)) {
        if (Describe(now, key) == Describe(before, key)) continue;
        Fail("{} was {:.200} and is {:.200}, with no answer to read", key, Describe(before, key), Describe(now, key));
    }
}

void Limit(int resource, rlim_t most) {
    const rlimit limit{most, most};
    setrlimit(resource, &limit);
}

/// Ends a case that hangs or eats the machine's memory.
void LimitThisProcess() {
    Limit(RLIMIT_CPU, HungAfterProcessorSeconds);
#ifndef __SANITIZE_ADDRESS__
    Limit(RLIMIT_DATA, MostBytes);
#endif
}

/// Runs statements on the save with the game closed, as another program would. Their failures are not the point.
void RunOnSave(const std::filesystem::path& folder, const std::string& sql, const std::string& key = {},
               int64_t number = 0) {
    sqlite3* file = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &file);
    sqlite3_stmt* statement = nullptr;
    for (const char* rest = sql.c_str(); *rest && sqlite3_prepare_v2(file, rest, -1, &statement, &rest) == SQLITE_OK;) {
        if (!statement) continue;
        if (sqlite3_bind_parameter_count(statement) == 2) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(statement, 2, number);
        }
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    sqlite3_close(file);
}

/// The save's table made anew in another shape, with the rows that it can take.
std::function<void(const std::filesystem::path&)> Reshaped(std::string shape) {
    return [shape](const std::filesystem::path& folder) {
        std::filesystem::rename(folder / "save.db", folder / "good.db");
        RunOnSave(folder,
                  fmt::format("{}; ATTACH 'file:{}' AS good; INSERT OR IGNORE INTO saved SELECT key, value FROM "
                              "good.saved; DETACH good",
                              shape, (folder / "good.db").string()));
        std::filesystem::remove(folder / "good.db");
    };
}

/// Something that is no file in place of the save or its log.
std::function<void(const std::filesystem::path&)> InPlaceOf(std::string name, std::filesystem::file_type type) {
    return [name, type](const std::filesystem::path& folder) {
        const std::filesystem::path entry = folder / name;
        std::filesystem::remove(entry);
        if (type == std::filesystem::file_type::directory) std::filesystem::create_directory(entry);
        if (type == std::filesystem::file_type::fifo) mkfifo(entry.c_str(), 0600);
        if (type == std::filesystem::file_type::symlink) std::filesystem::create_symlink("nowhere", entry);
    };
}

/// The game's own backend's store, beside the save, made anew: the backend sets it aside and serves from a new, empty
/// one, which knows nothing of the player.
std::function<void(const std::filesystem::path&)> BackendStoreOf(std::string sqlOrBytes, bool isSql) {
    return [sqlOrBytes, isSql](const std::filesystem::path& folder) {
        const std::filesystem::path store = folder / backend::EmbeddedStoreName;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
        if (!isSql) {
            std::ofstream(store, std::ios::binary) << sqlOrBytes;
            return;
        }
        sqlite3* file = nullptr;
        sqlite3_open(store.c_str(), &file);
        sqlite3_exec(file, sqlOrBytes.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(file);
    };
}

/// Damage to the save as a whole. The game must start; what the visit expects of the values may no longer hold.
std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> SaveFileDamage() {
    using enum std::filesystem::file_type;
    constexpr auto Table = "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
    return {
        {"table without a key", Reshaped("CREATE TABLE saved (key TEXT, value)")},
        {"table with an integer key", Reshaped("CREATE TABLE saved (key INTEGER PRIMARY KEY, value)")},
        {"table with a constraint",
         Reshaped("CREATE TABLE saved (key TEXT PRIMARY KEY, value CHECK (length(value) < 5)) WITHOUT ROWID")},
        {"table with a trigger",
         Reshaped(fmt::format("{}; CREATE TRIGGER refuse BEFORE INSERT ON saved BEGIN SELECT RAISE(ABORT, 'no'); END",
                              Table))},
        {"table behind a view",
         Reshaped("CREATE TABLE base (key TEXT PRIMARY KEY, value); CREATE VIEW saved AS SELECT * FROM base")},
        {"file a folder", InPlaceOf("save.db", directory)},
        {"file a pipe", InPlaceOf("save.db", fifo)},
        {"file a link to nowhere", InPlaceOf("save.db", symlink)},
        {"log a folder", InPlaceOf("save.db-wal", directory)},
        {"log a pipe", InPlaceOf("save.db-wal", fifo)},
        {"backend's store of another shape",
         BackendStoreOf("CREATE TABLE players (user_id TEXT PRIMARY KEY, name TEXT)", true)},
        {"backend's store no database", BackendStoreOf(std::string(4096, '\x5a'), false)},
    };
}

const vintral::SavedText* IfRecord(const auto&) {
    return nullptr;
}

const vintral::SavedText* IfRecord(const vintral::SavedText& saved) {
    return saved.isRecord ? &saved : nullptr;
}

/// The save table's records, which the game keeps with a copy and reads through Load alone.
std::vector<const vintral::SavedText*> SaveTableRecords() {
    std::vector<const vintral::SavedText*> records;
#define SAVED(Type, name, ...) \
    if (const vintral::SavedText* record = IfRecord(vintral::PlayerData::name)) records.push_back(record);
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED
    records.push_back(&vintral::PlayerData::CollectionPackDeliveryPendingJson);
    return records;
}

/// The name under which the mirror carries the save table's record under that key, if it carries one.
std::optional<std::string> MirroredName(const std::string& key) {
#define SAVED(Type, name, ...)                                                                                  \
    if (const vintral::SavedText* record = IfRecord(vintral::PlayerData::name); record && record->key == key) { \
        return #name;                                                                                           \
    }
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED
    return std::nullopt;
}

/// A record spoiled under its key alone, beside a good copy, never reaches the mirror nor takes the place of that copy,
/// whether or not it still reads: written in one commit, the two differ only through damage. Unless the game writes
/// that very text itself with good values.
void ExpectCopyAndMirrorKept(const Garbage& garbage, const Baseline& good, const Visit& visit) {
    const std::string* text = std::get_if<std::string>(&garbage.value);
    const std::string copyKey = garbage.key + ".copy";
    const auto copy = good.before.find(copyKey);
    if (!text || IsBlank(*text) || copy == good.before.end() || copy->second == garbage.value) return;
    const auto holds = [&](const SavedValues& values) {
        const auto held = values.find(copyKey);
        return held != values.end() && held->second == garbage.value;
    };
    if ((holds(visit.started) && !holds(good.started)) || (holds(visit.after) && !holds(good.after))) {
        Fail("{} took the place of its good copy", garbage.key);
    }
    const std::optional<std::string> name = MirroredName(garbage.key);
    const auto mirrors = [&](const Json& mirrored) {
        const Json* member = name ? mirrored.Find(*name) : nullptr;
        return member && member->IsText() && member->AsText() == *text;
    };
    if (mirrors(visit.mirrored) && !mirrors(good.mirrored)) Fail("{} reached the mirror", garbage.key);
}

std::set<std::string> SaveTableKeys() {
    std::set<std::string> keys;
#define SAVED(Type, name, ...) keys.emplace(vintral::PlayerData::name.key);
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED
    keys.emplace(vintral::PlayerData::CollectionPackDeliveryPendingJson.key);
    return keys;
}

/// A key of the save table that is a record, or a plain text that holds one all the same, must have what spoils it
/// noticed: its copy, the mirror's or the aside that Load keeps. Every text of the table says which it is, so a later
/// record is one whether or not the visit gives it a value, and one read another way fails here.
bool IsReadAsRecord(const std::string& key, const SavedValues& values) {
    if (std::ranges::any_of(SaveTableRecords(), [&](const auto* record) { return record->key == key; })) return true;
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
    return SaveTableKeys().contains(key) && json && (json->IsObject() || json->IsArray());
}

struct Case {
    bool isRemote;
    Garbage garbage;
    /// Damage to the save's file in place of a value.
    std::function<void(const std::filesystem::path&)> spoilSave;
    /// The backend's route whose answers hold the garbage, in place of a key.
    std::string route;

    std::string Name() const {
        return (spoilSave ? "save " : !route.empty() ? "reply " : isRemote ? "remote " : "saved ") + garbage.name;
    }

    void Apply(Playtest& play) const {
        const auto& [name, key, value, isUnparsable, wide] = garbage;
        if (!route.empty()) {
            Replies::Spoil(route, std::get<std::string>(value));
            return;
        }
        if (isRemote) {
            (*play.options.configuration)[key] = std::get<std::string>(value);
            return;
        }
        if (spoilSave || wide) {
            play.CloseData();
            if (spoilSave) spoilSave(play.settings.dataDir);
            if (wide) RunOnSave(play.settings.dataDir, "REPLACE INTO saved VALUES (?, ?)", key, *wide);
            play.OpenData();
            return;
        }
        if (const auto* number = std::get_if<int>(&value)) Store::SetInt(key, *number);
        if (const auto* number = std::get_if<float>(&value)) Store::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
        Store::Commit();
    }

    bool Holds(Playtest& play, const std::filesystem::path& script, const Baseline& baseline) const {
        try {
            Visit visit(play);
            Apply(play);
            play.unreadableRecords.clear();
            // An answer that cannot be read is a backend that has failed, which the visit's lines need not survive;
            // so is an acknowledgement of the chat's. A message of the chat that cannot be read is one message lost,
            // which they must survive: the history brings it back.
            const bool isMessage = route.starts_with("frame message_created ");
            const bool mustHold = garbage.isUnparsable && (route.empty() || isMessage);
            visit.Play(script, mustHold ? Visit::Demand::Unmarked : Visit::Demand::None);
            if (!isRemote && route.empty() && !spoilSave) ExpectCopyAndMirrorKept(garbage, baseline, visit);
            if (!garbage.isUnparsable) return true;
            const std::string* text = std::get_if<std::string>(&garbage.value);
            if (!isRemote && route.empty() && !spoilSave && text && !IsBlank(*text) &&
                IsReadAsRecord(garbage.key, baseline.saved) && !play.unreadableRecords.contains(garbage.key)) {
                Fail("the game read {} without noticing that it cannot be read: a record is read through Load",
                     garbage.key);
            }
            ExpectNothingLost(garbage, baseline.before, baseline.started, visit.started);
            ExpectNothingLost(garbage, baseline.before, baseline.after, visit.after);
            if (!route.empty()) ExpectKept(route, std::get<std::string>(garbage.value), baseline.before, visit.after);
            return true;
        } catch (const Failure& failure) {
            fmt::print("{}\n", failure.message);
            return false;
        }
    }
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// With `keys`, only those are spoiled.
std::vector<Case> ChooseCases(const Baseline& baseline, const std::set<std::string>& keys) {
    const auto isChosen = [&](const std::string& key) { return keys.empty() || keys.contains(WholeKey(key)); };
    std::vector<Case> cases;
    for (const auto& [key, good] : baseline.remote) {
        if (!isChosen(key)) continue;
        for (Garbage& garbage : RemoteGarbage(key, good)) cases.push_back({true, std::move(garbage), {}});
    }
    std::set<std::string> copies;
    for (const vintral::SavedText* record : SaveTableRecords()) copies.insert(record->CopyKey());
    for (const auto& [key, good] : baseline.saved) {
        if (!isChosen(key)) continue;
        for (Garbage& garbage : SavedGarbage(key, good)) {
            // A record's copy is read whole beside it: a member damaged in it is a difference between the two, as one
            // damaged in the record is, whose cases stand for both.
            if (copies.contains(key) && !garbage.isUnparsable) continue;
            cases.push_back({false, std::move(garbage), {}});
        }
    }
    if (keys.empty()) {
        for (auto& [name, spoil] : SaveFileDamage()) cases.push_back({false, {name, "", 0}, std::move(spoil)});
    }
    return cases;
}

/// A chat message's envelope and sender are read alike whatever it carries, so only the text message's frames have
/// them spoiled; the other kinds have the whole frame spoiled, and what they carry.
bool IsWorthSpoiling(const std::string& route, const Garbage& garbage) {
    constexpr std::string_view Message = "frame message_created ";
    if (!route.starts_with(Message) || route == fmt::format("{}text", Message)) return true;
    const std::string_view place = std::string_view(garbage.name).substr(route.size());
    return place.starts_with(' ') || place.starts_with(".payload.payload ") || place.starts_with(".payload.payload.");
}

/// Each answer of the backend that the visit met, and each kind of frame of the chat's socket, spoiled as a remote
/// record is.
std::vector<Case> ReplyCases(const Baseline& baseline) {
    std::vector<Case> cases;
    for (const auto& [route, good] : baseline.replies) {
        for (Garbage& garbage : RemoteGarbage(route, good)) {
            if (IsWorthSpoiling(route, garbage)) cases.push_back({false, std::move(garbage), {}, route});
        }
    }
    return cases;
}

/// The cases that the environment asks for.
std::vector<Case> Sample(std::vector<Case> cases) {
    const std::string only = Environment("VINTRAL_GARBAGE_ONLY");
    const int every = std::max(1, ParseInt(Environment("VINTRAL_GARBAGE_EVERY")).value_or(1));
    int seen = 0;
    std::erase_if(cases,
                  [&](const Case& each) { return each.Name().find(only) == std::string::npos || seen++ % every != 0; });
    return cases;
}

/// Every route of the backend must have answered the visit.
void ExpectEveryRoute(const Baseline& baseline) {
    std::string unanswered;
    for (const backend::Route& route : backend::AllRoutes()) {
        const std::string path(route.path);
        if (!baseline.replies.contains(path) && !allowedUnanswered.contains(path)) unanswered += " " + path;
    }
    if (!unanswered.empty()) Fail("the visit never has an answer from{}", unanswered);
}

/// Every remote key must have its row, and every row and every value of the save table must be spoiled.
void ExpectEveryKey(const Baseline& baseline) {
    std::set<std::string> documented;
    for (const auto& [key, row] : vintral::DocumentedRemoteKeys(Paths::Asset("../docs"))) documented.insert(key);
    std::string undocumented;
    for (const auto& [key, good] : baseline.remote) {
        if (!documented.contains(key)) undocumented += " " + key;
    }
    if (!undocumented.empty()) Fail("the documentation has no row for{}", undocumented);

    std::set<std::string> read;
    for (const auto& [key, good] : baseline.remote) read.insert(key);
    for (const auto& [key, good] : baseline.saved) read.insert(WholeKey(key));
    std::string unread;
    for (const std::set<std::string>& keys : {documented, SaveTableKeys()}) {
        for (const std::string& key : keys) {
            if (!read.contains(key) && !allowedUnread.contains(key)) unread += " " + key;
        }
    }
    if (!unread.empty()) Fail("the visit never reads{}", unread);
}

void ExpectRead(const Baseline& baseline, const std::set<std::string>& keys) {
    std::string unread;
    for (const std::string& key : keys) {
        const bool isRead =
            baseline.remote.contains(key) ||
            std::ranges::any_of(baseline.saved, [&](const auto& saved) { return WholeKey(saved.first) == key; });
        if (!isRead) unread += " " + key;
    }
    if (!unread.empty()) Fail("the visit never reads{}", unread);
}

void PlayCases(Playtest& play, const std::filesystem::path& script, const Baseline& baseline,
               const std::vector<Case>& cases) {
    int failed = 0;
    RunJobs(
        Count(cases), play.jobs,
        [&](int index) {
            LimitThisProcess();
            return cases[index].Holds(play, script, baseline);
        },
        [&](int index, const JobResult& result) {
            if (result.succeeded && !play.verbose) return;
            fmt::print("{} {}: {}", result.succeeded ? "held" : "FAILED", cases[index].Name(), result.output);
            std::fflush(stdout);
            failed += !result.succeeded;
        });
    std::set<std::string> spoiled[3];
    for (const Case& each : cases) {
        if (!each.spoilSave) spoiled[each.route.empty() ? each.isRemote : 2].insert(each.garbage.key);
    }
    fmt::print("garbage: {} cases of {} remote and {} saved keys and {} replies, {} failed\n", cases.size(),
               spoiled[true].size(), spoiled[false].size(), spoiled[2].size(), failed);
    play.log.clear();
    if (failed > 0 || cases.empty()) Fail("VINTRAL_GARBAGE_ONLY=NAME plays only the cases that hold that name");
}

const Command garbageCommand("garbage", [](Playtest& play, Args& args) {
    if (play.IsRunning()) Fail("it goes in place of start");
    const std::filesystem::path script = play.Resolve(args.Word());
    std::set<std::string> keys;
    while (!args.AtEnd()) keys.insert(args.Word());
    auto& configuration = play.options.configuration;
    if (!configuration) configuration = RemoteConfig::ReadFile(vintral::RemoteConfigFile(play.options));

    const Baseline baseline = TakeBaseline(play, script);
    if (keys.empty()) ExpectEveryKey(baseline);
    ExpectRead(baseline, keys);
    PlayCases(play, script, baseline, Sample(ChooseCases(baseline, keys)));
});

const Command garbageReplies("garbage replies", [](Playtest& play, Args& args) {
    if (play.IsRunning()) Fail("it goes in place of start");
    const std::filesystem::path script = play.Resolve(args.Word());
    auto& configuration = play.options.configuration;
    if (!configuration) configuration = RemoteConfig::ReadFile(vintral::RemoteConfigFile(play.options));
    Replies::Install(play);

    const Baseline baseline = TakeBaseline(play, script);
    ExpectEveryRoute(baseline);
    PlayCases(play, script, baseline, Sample(ReplyCases(baseline)));
});

const Command allowUnanswered("allow unanswered", [](Playtest&, Args& args) {
    while (!args.AtEnd()) allowedUnanswered.insert(args.Word());
});

const Command expectKept("expect kept", [](Playtest&, Args& args) {
    const std::string route = args.Word();
    while (!args.AtEnd()) keptWhenUnreadable[route].insert(args.Word());
});

const Command allowChange("allow change", [](Playtest&, Args& args) {
    const std::string spoiled = args.Word();
    while (!args.AtEnd()) allowedChanges.emplace(spoiled, args.Word());
});

const Command allowUnread("allow unread", [](Playtest&, Args& args) {
    while (!args.AtEnd()) allowedUnread.insert(args.Word());
});

}  // namespace
}  // namespace playtest
