// Writing and checking saved values.

#include "app/setup/PublisherScene.h"
#include "engine/core/DateTime.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"
#include "engine/store/Store.h"
#include "game/foundation/config/BuiltInLists.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/levels/order/WinBooking.h"
#include "playtest/Command.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/RemoteStorage.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// The rest of the line, or a "quoted text", which may be empty.
std::string ReadText(Args& args) {
    const std::string rest = args.AtEnd() ? "" : args.Rest();
    return rest.starts_with('"') ? Args(rest).Word() : rest;
}

int64_t ReadLong(Args& args) {
    const std::optional<int64_t> number = ParseLong(args.Word());
    if (!number) Fail("expected a whole number");
    return *number;
}

/// Null when nothing is stored. The two halves of a 64-bit value answer to its own key.
Json Stored(const std::string& key) {
    if (const std::optional<Store::Value> value = Store::Get(key)) {
        return std::visit([](const auto& held) { return Json(held); }, *value);
    }
    return Store::Has(key + "_lowBits") ? Json(Prefs::GetLong(key)) : Json();
}

const SavedText* IfRecord(const auto&, std::string_view) {
    return nullptr;
}

const SavedText* IfRecord(const SavedText& saved, std::string_view key) {
    return saved.isRecord && saved.key == key ? &saved : nullptr;
}

/// The feature's record under that key, if it is one.
const SavedText* RecordUnder(std::string_view key) {
#define SAVED(Type, name, ...) \
    if (const SavedText* record = IfRecord(PlayerData::name, key)) return record;
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED
    return IfRecord(PlayerData::CollectionPackDeliveryPendingJson, key);
}

// A record is written as the game writes it, with its copy.
const Command pref("pref", [](Playtest& play, Args& args) {
    play.OpenData();
    const std::string key = args.Word();
    switch (args.Choice({"int", "long", "float", "text"})) {
        case 0: Prefs::SetInt(key, args.Int()); break;
        case 1: Prefs::SetLong(key, ReadLong(args)); break;
        case 2: Prefs::SetFloat(key, static_cast<float>(args.Number())); break;
        default:
            if (const SavedText* record = RecordUnder(key)) {
                record->Set(ReadText(args));
            } else {
                Prefs::SetString(key, ReadText(args));
            }
    }
    Store::Commit();
});

// As a bad disk or another program leaves a text, under its key alone and never a record's copy: its last byte lost,
// `spoil KEY`; another text, `spoil KEY text TEXT`; or one member of the JSON that it holds, `spoil KEY member NAME
// JSON`.
const Command spoil("spoil", [](Playtest& play, Args& args) {
    play.OpenData();
    const std::string key = args.Word();
    std::string text = Store::GetString(key);
    if (args.AtEnd()) {
        if (text.empty()) Fail("no text is stored under that key");
        text.pop_back();
    } else if (args.Choice({"text", "member"}) == 0) {
        text = ReadText(args);
    } else {
        std::optional<Json> json = Json::TryParse(text);
        if (!json || !json->IsObject()) Fail("no JSON object is stored under that key");
        const std::string name = args.Word();
        const std::optional<Json> value = Json::TryParse(ReadText(args));
        if (!value) Fail("expected JSON");
        text = json->Set(name, *value).Dump();
    }
    Store::SetString(key, text);
    Store::Commit();
});

/// As the script has configured it so far.
std::vector<int> Campaign(Playtest& play) {
    const auto& own = play.options.configuration;
    OlvendSDK::RemoteConfig::GetInstance().variables =
        own ? *own : OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(play.options));
    return RemoteManager::GetListFromConfig("level_funnel", BuiltInLists::DefaultLevelFunnelList);
}

const Command atLevel("at-level", [](Playtest& play, Args& args) {
    const int won = args.Int() - 1;
    if (won < 0 || play.IsRunning()) Fail("it takes a level from 1 up, before start");
    play.OpenData();
    std::vector<int> played = Campaign(play);
    played.resize(std::min(won, Count(played)));

    PlayerData::MigrationVersion.Set("1.25.0");
    PlayerData::CurrentLifeCount.Set(5);
    PlayerData::Level.Set(won);
    PlayerData::PlayedRemoteLevelIds.Set(Join(played, ","));
    PlayerData::CurrentLoopLevelIndex.Set(won - Count(played));
    // Nor has it a win of the level to play booked.
    Store::Delete(WinBooking::BookedKey);
    Store::Commit();
});

const Command installed("installed", [](Playtest& play, Args& args) {
    play.OpenData();
    const DateTime when = DateTime::UtcNow().AddDays(-args.Number());
    Store::SetString(OlvendSDK::OlvendCore::FirstInstallTimeKey, std::to_string(when.ToUnixMilliseconds()));
    Store::Commit();
});

const Command clearPrefs("clear prefs", [](Playtest& play, Args&) {
    play.OpenData();
    Store::DeleteAll();
    Store::Commit();
});

const Command expectPref("expect pref", [](Playtest& play, Args& args) {
    play.OpenData();
    const Json stored = Stored(args.Word());
    const std::string expected = ReadText(args);
    if (stored.IsNull()) Fail("nothing is stored under that key");
    const bool isFloat = stored.Type() == Json::Kind::Float;
    const bool holds = isFloat ? ParseFloat(expected) == ParseFloat(stored.AsText()) : expected == stored.AsText();
    if (!holds) Fail("it is {}", stored.AsText());
});

// For a record, of which a scenario looks at one member.
const Command expectPrefHolds("expect pref-holds", [](Playtest& play, Args& args) {
    play.OpenData();
    const Json stored = Stored(args.Word());
    const std::string part = args.Word();
    if (stored.IsNull()) Fail("nothing is stored under that key");
    if (stored.AsText().find(part) == std::string::npos) Fail("it is {}", stored.AsText());
});

/// What the remote mirror's last upload holds under that member, as text.
std::string Mirrored(Playtest& play, const std::string& name) {
    play.OpenData();
    const std::optional<Json> mirror =
        Json::TryParse(Paths::ReadFile(Paths::Data() / OlvendSDK::RemoteStorage::FileName).value_or(""));
    const Json* data = mirror ? mirror->Find("data") : nullptr;
    const Json* member = data ? data->Find(name) : nullptr;
    if (!member) Fail("the mirror holds no {}", name);
    return member->IsText() ? member->AsText() : member->Dump();
}

// For a record, of which a scenario looks at one member.
const Command expectMirrorHolds("expect mirror-holds", [](Playtest& play, Args& args) {
    const std::string mirrored = Mirrored(play, args.Word());
    if (mirrored.find(ReadText(args)) == std::string::npos) Fail("it is {}", mirrored);
});

const Command expectNoPref("expect no-pref", [](Playtest& play, Args& args) {
    play.OpenData();
    if (const Json stored = Stored(args.Word()); !stored.IsNull()) Fail("it is {}", stored.Dump());
});

const Command printPrefs("print prefs", [](Playtest& play, Args&) {
    play.OpenData();
    Json all = Json::Object();
    for (const std::string& key : Store::Keys()) all.Set(key, Stored(key));
    fmt::print("{}\n", all.Dump());
});

}  // namespace
}  // namespace playtest
