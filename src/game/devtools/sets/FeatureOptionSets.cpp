/*
 * Registers four debug categories during static initialisation and, when a set is asked to declare
 * its options, fills it with buttons and number fields. Each registration hands over a factory, so
 * a set is built only when that factory is called. Button handlers run later than DeclareOptions:
 * those that use an entered number capture `this` and read the field at the press, so the set must
 * outlive its buttons. Apart from the magic needle, which writes a flag to the store, the handlers
 * look their manager up again at each press and change nothing when it is absent.
 */
#include "game/devtools/sets/FeatureOptionSets.h"

#include <functional>

#include <fmt/format.h>

#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/collection/CollectionDebug.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

// Nothing reads these bools; they exist so that their initialisers run and call Add. The text
// given here is spelled the same as the set's CategoryText(), so change both together.
[[maybe_unused]] const bool magicNeedle =
    DebugCategories().Add("Magic Needle", [] { return std::make_unique<TamselMagicNeedleWrapper>(); });
[[maybe_unused]] const bool serverTime =
    DebugCategories().Add("Server Time", [] { return std::make_unique<TamselServerTimeWrapper>(); });
[[maybe_unused]] const bool freeBooster =
    DebugCategories().Add("Free Booster", [] { return std::make_unique<TamselFreeBoosterWrapper>(); });
[[maybe_unused]] const bool collection =
    DebugCategories().Add("Collection", [] { return std::make_unique<TamselCollectionWrapper>(); });

constexpr int SecondsInMinute = 60;

/// The boosters by id, with their options and the lines that they log.
struct FreeBoosterOptions {
    std::string_view add;
    std::string_view remove;
    // A format string with one placeholder, filled with the minutes; `removed` has none and is
    // logged as it stands.
    std::string_view added;
    std::string_view removed;
};
// The position in this table is the booster id handed to FreeBoosterManager: 0 scissors, 1 bobbins
// up, 2 shuffle, as in Inventory.cpp. Reordering the rows would make a button start a different
// booster from the one it names.
constexpr FreeBoosterOptions FreeBoosters[] = {
    {"AddFreeScissors", "RemoveFreeScissors", "[FreeBooster] Added {}m free scissors",
     "[FreeBooster] Removed free scissors"},
    {"AddFreeBobbinsUp", "RemoveFreeBobbinsUp", "[FreeBooster] Added {}m free bobbins up",
     "[FreeBooster] Removed free bobbins up"},
    {"AddFreeShuffle", "RemoveFreeShuffle", "[FreeBooster] Added {}m free shuffle",
     "[FreeBooster] Removed free shuffle"},
};

/// The shop's five packs, by the options that add and open them.
struct PackOptions {
    std::string_view open;
    std::string_view add;
    std::string_view packId;
};
constexpr PackOptions Packs[] = {
    {"OpenPack1", "AddPack1ToInventory", "pack1"}, {"OpenPack2", "AddPack2ToInventory", "pack2"},
    {"OpenPack3", "AddPack3ToInventory", "pack3"}, {"OpenPack4", "AddPack4ToInventory", "pack4"},
    {"OpenPack5", "AddPack5ToInventory", "pack5"},
};
// The position is the chest number passed to Debug_OpenStarChest, so the order must follow the
// names.
constexpr std::string_view StarChests[] = {"OpenStarChest0", "OpenStarChest1", "OpenStarChest2"};

using CollectionSystem::CollectionDebug;
using CollectionSystem::CollectionManager;

/// The collection's operations need its manager, which lives in the game scene alone.
void WithCollection(const std::function<void(CollectionDebug&)>& operation) {
    if (const auto manager = CollectionManager::Instance()) {
        // Lives for this one call only, so an operation must not keep the reference. Without a
        // manager the press does nothing and logs nothing.
        CollectionDebug debug(*manager);
        operation(debug);
    }
}

// Turns a member function into a button handler. The pointer is captured by value because the
// handler outlives this call, and the manager is looked up at the press, not at declaration.
std::function<void()> Collection(void (CollectionDebug::*operation)()) {
    return [operation] { WithCollection([operation](CollectionDebug& debug) { (debug.*operation)(); }); };
}

// A pointer to a const member function is a type of its own, so the read-only operations need this
// second overload.
std::function<void()> Collection(void (CollectionDebug::*operation)() const) {
    return [operation] { WithCollection([operation](CollectionDebug& debug) { (debug.*operation)(); }); };
}

}  // namespace

// The stored flag means "off": disabling writes 1 and enabling writes 0.
void TamselMagicNeedleWrapper::DeclareOptions(DebugOptions& options) {
    // Not flushed: the store keeps it with the step's other writes.
    options.Button("DisableMagicNeedleInLevel", [] { engine::Store::SetInt(std::string(ActiveInLevelKey), 1); })
        .Button("EnableMagicNeedleInLevel", [] { engine::Store::SetInt(std::string(ActiveInLevelKey), 0); });
}

void TamselServerTimeWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("MinutesForServerTime", MinutesForServerTime)
        .Button("SetServerTimeOffset", [this] { SetServerTimeOffset(); })
        .Button("ResetServerTimeOffset", ResetServerTimeOffset);
}

// Uses whatever the field holds at the press. Resetting the offset leaves the field alone, so
// pressing this button afterwards applies the same minutes again.
void TamselServerTimeWrapper::SetServerTimeOffset() {
    const auto provider = ServerTimeProvider::Instance();
    if (!provider) {
        Log::Warning("ServerTimeProvider.Instance is null");
        return;
    }
    provider->SetDebugMinutesOffset(MinutesForServerTime);
    Log::Info("[ServerTimeProvider] ServerTime debug offset updated. Offset minutes: {}", MinutesForServerTime);
}

void TamselServerTimeWrapper::ResetServerTimeOffset() {
    const auto provider = ServerTimeProvider::Instance();
    if (!provider) return;
    provider->ResetDebugTimeOffset();
    Log::Info("[ServerTimeProvider] ServerTime debug offset reset to 0.");
}

void TamselFreeBoosterWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("DurationInMinutes", DurationInMinutes);
    for (int id = 0; id < int(std::size(FreeBoosters)); ++id) {
        // `id` is captured by value because the loop variable is gone by the time of a press.
        // Adding also needs `this` for the duration, while removing is static and needs the id
        // alone.
        options.Button(std::string(FreeBoosters[id].add), [this, id] { AddFree(id); })
            .Button(std::string(FreeBoosters[id].remove), [id] { RemoveFree(id); });
    }
    options.Button("RemoveAll", [] {
        const auto boosters = FreeBoosterManager::Instance();
        if (!boosters) return;
        // Ends every id in the table without asking which boosters are running, and logs one line
        // instead of one for each booster.
        for (int id = 0; id < int(std::size(FreeBoosters)); ++id) boosters->ForceEnd(id);
        Log::Info("[FreeBooster] Removed all free boosters");
    });
}

// `boosterId` indexes the table unchecked, so it must be 0 to 2. With the default of 15 minutes
// the manager gets 15 * 60 = 900 seconds, and the log says 15m.
void TamselFreeBoosterWrapper::AddFree(int boosterId) {
    const auto boosters = FreeBoosterManager::Instance();
    if (!boosters) return;
    // The manager itself ignores durations below a second.
    boosters->StartFreeBooster(boosterId, DurationInMinutes * SecondsInMinute, "Debugger");
    // The format string is picked from the table at run time, so fmt cannot check it while
    // compiling and needs fmt::runtime. The finished text goes through "{}" so that the logger
    // does not parse it as a format again.
    Log::Info("{}", fmt::format(fmt::runtime(FreeBoosters[boosterId].added), DurationInMinutes));
}

void TamselFreeBoosterWrapper::RemoveFree(int boosterId) {
    const auto boosters = FreeBoosterManager::Instance();
    if (!boosters) return;
    boosters->ForceEnd(boosterId);
    Log::Info("{}", FreeBoosters[boosterId].removed);
}

void TamselCollectionWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("PrintCoreState", Collection(&CollectionDebug::Debug_PrintCoreState))
        .Button("PrintRemoteConfig", Collection(&CollectionDebug::Debug_PrintRemoteConfigJson))
        .Button("PrintPlayerData", Collection(&CollectionDebug::Debug_PrintPlayerDataJson))
        .Button("PrintPoolSummary", Collection(&CollectionDebug::Debug_PrintPoolSummary))
        .Button("PrintAlbumProgress", Collection(&CollectionDebug::Debug_PrintAlbumProgress))
        .Button("PrintPackHistory", Collection(&CollectionDebug::Debug_PrintPackHistory));
    for (const PackOptions& pack : Packs) {
        // The handler owns a copy of the pack id. The inner lambda may borrow it by reference
        // because WithCollection runs the operation before it returns.
        options.Button(std::string(pack.open), [id = std::string(pack.packId)] {
            WithCollection([&id](CollectionDebug& debug) { debug.Debug_OpenPack(id); });
        });
    }
    options.Button("AdvanceCompletionRound", Collection(&CollectionDebug::Debug_AdvanceCompletionRound))
        .Button("CompleteAlbumInOrder", Collection(&CollectionDebug::Debug_CompleteAlbumInOrder))
        .Button("ResetPlayerData", Collection(&CollectionDebug::Debug_ResetPlayerData))
        .Button("PrintPackInventory", Collection(&CollectionDebug::Debug_PrintPackInventory));
    // A second pass over the same table, so that the add buttons are declared after
    // PrintPackInventory rather than beside their open buttons.
    for (const PackOptions& pack : Packs) {
        options.Button(std::string(pack.add), [id = std::string(pack.packId)] {
            WithCollection([&id](CollectionDebug& debug) { debug.Debug_AddPack(id); });
        });
    }
    options.Button("PrintStarChests", Collection(&CollectionDebug::Debug_PrintStarChests));
    for (int chest = 0; chest < int(std::size(StarChests)); ++chest) {
        options.Button(std::string(StarChests[chest]), [chest] {
            WithCollection([chest](CollectionDebug& debug) { debug.Debug_OpenStarChest(chest); });
        });
    }
    options.Button("MarkAllAlbumsAsSeen", Collection(&CollectionDebug::Debug_MarkAllAlbumsAsSeen));
}

}  // namespace vintral
