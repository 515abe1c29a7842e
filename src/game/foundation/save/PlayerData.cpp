#include "game/foundation/save/PlayerData.h"

#include "engine/store/Store.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/boosters/rainbow/RainbowYarnPlayerData.h"
#include "game/boosters/timed/FreeBoosterPlayerData.h"
#include "game/collection/records/CollectionPlayerData.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerSaveData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/reminders/InactivityNotifRecords.h"
#include "services/publisher/Olvend.h"

namespace vintral::PlayerData {
namespace {

constexpr int CoinsWithoutConfiguration = 400;

}  // namespace

int StartingCoins() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return remote ? remote->defaultCoinValue : CoinsWithoutConfiguration;
}

template <class Record>
std::string RecordDefault() {
    return Record::JsonDefault();
}

template std::string RecordDefault<RainbowYarnSystem::RainbowYarnPlayerData>();
template std::string RecordDefault<InactivityNotifPlayerData>();
template std::string RecordDefault<FreeBoosterPlayerData>();
template std::string RecordDefault<CollectionSystem::CollectionPlayerData>();
template std::string RecordDefault<NonBuyerAdsPlayerData>();

void Initialize() {
    if (!RemoteManager::GetBool("storage_remote_enabled", true)) return;
    OlvendSDK::Olvend::LoadStorage(std::make_unique<PlayerSaveData>(), true);
}

bool IsOneTimePurchased(std::string_view uniqueId) {
    return !uniqueId.empty() && OneTimePurchasedIds.Get().find(fmt::format(",{},", uniqueId)) != std::string::npos;
}

void MarkOneTimePurchased(std::string_view uniqueId) {
    if (uniqueId.empty() || IsOneTimePurchased(uniqueId)) return;
    const std::string listed = OneTimePurchasedIds.Get();
    OneTimePurchasedIds.Set(fmt::format("{}{},", listed.empty() ? "," : listed, uniqueId));
}

void Reset() {
    PlayerDataResetSteps.Run();
    Inventory::Reset();
    Store::DeleteAll();
    Store::Flush();
    OnPlayerDataReset.Raise();
}

}  // namespace vintral::PlayerData
