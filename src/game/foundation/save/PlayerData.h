#pragma once

#include "engine/core/Event.h"
#include "game/foundation/save/Saved.h"

/// Everything about the player that outlives the process: `PlayerData::Level.Get()`, `PlayerData::CoinCount.Set(5)`.
/// The values are listed in PlayerDataTable.inc. Nothing here validates; their owners do.
namespace vintral {
struct ButtonQuestPlayerData;
struct DailyBonusPlayerData;
struct DailyPuzzlePlayerData;
struct EndlessStitchPlayerData;
struct FreeBoosterPlayerData;
struct InactivityNotifPlayerData;
struct KnittingRacePlayerData;
struct LeaguePlayerData;
struct NameInputPlayerData;
struct NonBuyerAdsPlayerData;
struct PlayerInGameStats;
struct ProgressOfferPlayerData;
struct ScheduledOfferPlayerData;
struct SkyRacePlayerData;
struct VidEdudPlayerData;
struct WatchPartyPlayerData;
struct WelcomeBackPlayerData;
namespace CollectionSystem {
struct CollectionPlayerData;
}
namespace RainbowYarnSystem {
struct RainbowYarnPlayerData;
}
}  // namespace vintral

namespace vintral::PlayerData {

/// The balance of a player who has never earned or spent a coin.
int StartingCoins();
/// A feature's record as it starts, as JSON: what its key holds until the feature first saves it. Each record's is
/// defined in the record's own folder, so that this file knows no feature.
template <class Record>
std::string RecordDefault();
template <>
std::string RecordDefault<ButtonQuestPlayerData>();
template <>
std::string RecordDefault<CollectionSystem::CollectionPlayerData>();
template <>
std::string RecordDefault<DailyBonusPlayerData>();
template <>
std::string RecordDefault<DailyPuzzlePlayerData>();
template <>
std::string RecordDefault<EndlessStitchPlayerData>();
template <>
std::string RecordDefault<FreeBoosterPlayerData>();
template <>
std::string RecordDefault<InactivityNotifPlayerData>();
template <>
std::string RecordDefault<KnittingRacePlayerData>();
template <>
std::string RecordDefault<LeaguePlayerData>();
template <>
std::string RecordDefault<NameInputPlayerData>();
template <>
std::string RecordDefault<NonBuyerAdsPlayerData>();
template <>
std::string RecordDefault<PlayerInGameStats>();
template <>
std::string RecordDefault<ProgressOfferPlayerData>();
template <>
std::string RecordDefault<RainbowYarnSystem::RainbowYarnPlayerData>();
template <>
std::string RecordDefault<ScheduledOfferPlayerData>();
template <>
std::string RecordDefault<SkyRacePlayerData>();
template <>
std::string RecordDefault<VidEdudPlayerData>();
template <>
std::string RecordDefault<WatchPartyPlayerData>();
template <>
std::string RecordDefault<WelcomeBackPlayerData>();

/// How each record's text reads, as its feature reads it (`ReadingOf` its record): defined beside the code that reads
/// it, which this file does not know. The store and the mirror take a text by it alone.
namespace Reads {
Reading BattlePassSaves(std::string_view text, std::string* rewritten);
Reading SkyRacePlayerDataJson(std::string_view text, std::string* rewritten);
Reading RainbowYarnPlayerDataJson(std::string_view text, std::string* rewritten);
Reading TimedOfferSave(std::string_view text, std::string* rewritten);
Reading TimedOfferToRescue(std::string_view text, std::string* rewritten);
Reading EndlessStitchPlayerDataJson(std::string_view text, std::string* rewritten);
Reading ProgressOfferPlayerDataJson(std::string_view text, std::string* rewritten);
Reading ButtonQuestPlayerDataJson(std::string_view text, std::string* rewritten);
Reading IAPHistory(std::string_view text, std::string* rewritten);
Reading WelcomeBackPlayerDataJson(std::string_view text, std::string* rewritten);
Reading ScheduledOfferPlayerDataJson(std::string_view text, std::string* rewritten);
Reading ScheduledOfferToRescue(std::string_view text, std::string* rewritten);
Reading DailyBonusPlayerDataJson(std::string_view text, std::string* rewritten);
Reading PlayerInGameStatsJson(std::string_view text, std::string* rewritten);
Reading InactivityNotificationPlayerDataJson(std::string_view text, std::string* rewritten);
Reading BundleOfferToRescue(std::string_view text, std::string* rewritten);
Reading KnittingRacePlayerDataJson(std::string_view text, std::string* rewritten);
Reading VidEdudPlayerDataJson(std::string_view text, std::string* rewritten);
Reading WatchPartyPlayerDataJson(std::string_view text, std::string* rewritten);
Reading FreeBoosterPlayerDataJson(std::string_view text, std::string* rewritten);
Reading LeaguePlayerDataJson(std::string_view text, std::string* rewritten);
Reading NameInputPlayerDataJson(std::string_view text, std::string* rewritten);
Reading DailyPuzzlePlayerDataJson(std::string_view text, std::string* rewritten);
Reading CollectionPlayerDataJson(std::string_view text, std::string* rewritten);
Reading NonBuyerAdsPlayerDataJson(std::string_view text, std::string* rewritten);
Reading CollectionPackDeliveryPendingJson(std::string_view text, std::string* rewritten);
}  // namespace Reads

#define SAVED(Type, name, ...)               \
    inline constexpr Type name{__VA_ARGS__}; \
    static_assert(SaysHowItIsRead(name), #name " is a SavedText::Record, or a SavedText::Plain that nothing parses");
#include "game/foundation/save/PlayerDataTable.inc"
#undef SAVED

/// The level that the player is on, counted from 1 as the player sees it.
inline int LevelNumber() {
    return engine::SaturatingAdd(Level.Get(), 1);
}

/// Stays on this device: the mirror does not carry it.
inline constexpr SavedText CollectionPackDeliveryPendingJson =
    SavedText::Record("CollectionPackDeliveryPendingJson", &Reads::CollectionPackDeliveryPendingJson);

/// Binds the save to the publisher's remote storage, unless the configuration turns that off.
void Initialize();

bool IsOneTimePurchased(std::string_view uniqueId);
void MarkOneTimePurchased(std::string_view uniqueId);

/// Empties the whole store, other features' keys included.
void Reset();
inline engine::Event<> OnPlayerDataReset;

}  // namespace vintral::PlayerData
