// What the game has reported and played since the last `forget`, across restarts.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "playtest/Command.h"
#include "services/publisher/Journal.h"

using namespace engine;
namespace Journal = OlvendSDK::Journal;

namespace playtest {
namespace {

/// Listens from before the first app, and outlives every one.
class Ear : public Object {
public:
    // Events and transactions are kept in order with their repeats, so they can be counted. A
    // clip's name is kept once however often it plays, so the sound commands can tell only whether
    // it was heard. Records of other kinds are dropped.
    Ear() {
        Journal::OnAppended.Subscribe(this, [this](Journal::Kind kind, const Json& record) {
            if (kind == Journal::Kind::Events) events.push_back(record);
            if (kind == Journal::Kind::Transactions) transactions.push_back(record);
        });
        Audio::OnPlayed.Subscribe(this, [this](const std::string& clip) { AddUnique(sounds, clip); });
    }

    std::vector<Json> events;
    std::vector<Json> transactions;
    std::vector<std::string> sounds;
};
// The one store that the commands below read. It grows until `forget` empties it, so a check also
// sees what came before the line just run.
Ear heard;

/// Numbers are compared by value, so that 3 matches 3.0.
bool Equals(const Json& value, std::string_view expected) {
    // The value's own type decides: a number has the expected text parsed, anything else is
    // compared as text.
    if (value.IsNumber()) return value.AsDouble() == ParseDouble(expected);
    // Null matches nothing, not even an empty expected text.
    return !value.IsNull() && value.AsText() == expected;
}

/// "NAME key=value ...".
class EventPattern {
public:
    // Takes the words up to the end of the line, so anything else a command needs must be read
    // before the pattern is built.
    explicit EventPattern(Args& args) : name(args.Word()) {
        while (!args.AtEnd()) {
            const std::string word = args.Word();
            const size_t equals = word.find('=');
            if (equals == std::string::npos) Fail("expected key=value, not {}", word);
            // Split at the first equals sign: "a=b=c" gives the key "a" and the value "b=c".
            _values.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        }
    }

    // The oldest match, or null. The pointer leads into the stored list, so it holds only until
    // another event is added or the list is cleared.
    const Json* Find() const {
        const auto found = std::ranges::find_if(heard.events, [this](const Json& event) { return Matches(event); });
        return found == heard.events.end() ? nullptr : &*found;
    }

    ptrdiff_t MatchCount() const {
        return std::ranges::count_if(heard.events, [this](const Json& event) { return Matches(event); });
    }

    const std::string name;

private:
    // With no pairs given, the name alone decides. Each pair must match, and keys that the event
    // carries beyond them are ignored.
    bool Matches(const Json& event) const {
        return Equals(event["type"], name) && std::ranges::all_of(_values, [&](const auto& pair) {
                   // The level stands beside the type in the record itself; other keys are looked
                   // up among its parameters.
                   return Equals(pair.first == "level" ? event["level"] : event["parameters"][pair.first], pair.second);
               });
    }

    std::vector<std::pair<std::string, std::string>> _values;
};

std::string AsJson(const std::vector<Json>& records) {
    Json list = Json::Array();
    for (const Json& record : records) list.Add(record);
    return list.Dump();
}

/// The events of that name in full, and the others by name.
std::string DescribeEvents(std::string_view name) {
    std::vector<Json> shown;
    shown.reserve(heard.events.size());
    for (const Json& event : heard.events) shown.push_back(Equals(event["type"], name) ? event : event["type"]);
    return AsJson(shown);
}

const Command expectEvent("expect event", [](Playtest&, Args& args) {
    const EventPattern pattern(args);
    if (!pattern.Find()) Fail("the events were {}", DescribeEvents(pattern.name));
});

const Command expectNoEvent("expect no-event", [](Playtest&, Args& args) {
    // The pattern is gone once the pointer is set, but the event belongs to the store, so it can
    // still be printed.
    if (const Json* event = EventPattern(args).Find()) Fail("there was {}", event->Dump());
});

const Command expectEvents("expect events", [](Playtest&, Args& args) {
    // The count comes first, as in "2 NAME key=value", and must be met exactly: a third match
    // fails as a single one does.
    const int expected = args.Int();
    const EventPattern pattern(args);
    if (pattern.MatchCount() != expected) Fail("the events were {}", DescribeEvents(pattern.name));
});

const Command untilEvent("until event", [](Playtest& play, Args& args) {
    const EventPattern pattern(args);
    // Events stored before the wait count as well, so `forget` must come first when only a new one
    // will do.
    if (!play.TryUntil([&] { return pattern.Find(); })) Fail("the events were {}", DescribeEvents(pattern.name));
});

const Command expectTransaction("expect transaction", [](Playtest&, Args& args) {
    // Braces evaluate from left to right, so the words are taken in the order written: type,
    // amount, final amount, source. A call's arguments would carry no such promise.
    const std::array expected{args.Word(), args.Word(), args.Word(), args.Word()};
    const auto matches = [&](const Json& record) {
        return Equals(record["type"], expected[0]) && Equals(record["amount"], expected[1]) &&
               Equals(record["final_amount"], expected[2]) && Equals(record["source"], expected[3]);
    };
    if (std::ranges::none_of(heard.transactions, matches)) Fail("the transactions were {}", AsJson(heard.transactions));
});

const Command expectSound("expect sound", [](Playtest&, Args& args) {
    if (!Contains(heard.sounds, args.Word())) Fail("the sounds were [{}]", Join(heard.sounds, ", "));
});

const Command untilSound("until sound", [](Playtest& play, Args& args) {
    // Read once, outside the condition, since the wait may test it many times and each Word would
    // take another from the line.
    const std::string name = args.Word();
    if (!play.TryUntil([&] { return Contains(heard.sounds, name); })) Fail("it was not played");
});

const Command expectNoSound("expect no-sound", [](Playtest&, Args& args) {
    if (Contains(heard.sounds, args.Word())) Fail("it was played");
});

const Command expectLoops("expect loops", [](Playtest& play, Args& args) {
    play.App();
    std::vector<std::string> clips;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        // A loop that plays at zero volume is left out, as one that is stopped.
        if (source->loop && source->IsPlaying() && source->Volume() > 0) clips.push_back(source->clip);
    }
    const std::string playing = clips.empty() ? "none" : Join(clips, " ");
    // The whole line is compared, so the order of the clips and any repeats matter, and "none" is
    // how a script expects silence.
    if (args.Rest() != playing) Fail("the loops are {}", playing);
});

const Command forget("forget", [](Playtest&, Args&) {
    // Clears only what was heard; the subscriptions stay, so recording goes on with the next event
    // or sound.
    heard.events.clear();
    heard.transactions.clear();
    heard.sounds.clear();
});

const Command printEvents("print events", [](Playtest&, Args&) { fmt::print("{}\n", AsJson(heard.events)); });

}  // namespace
}  // namespace playtest
