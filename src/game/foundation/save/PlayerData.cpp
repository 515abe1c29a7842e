/*
 * Covers what needs more than a plain Get or Set of a saved value: the starting balance, remote
 * storage, the list of one-time purchases and the reset.
 */
#include "game/foundation/save/PlayerData.h"

#include "engine/store/Store.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerSaveData.h"
#include "game/foundation/slots/Orders.h"
#include "services/publisher/Olvend.h"

namespace vintral::PlayerData {
namespace {

constexpr int CoinsWithoutConfiguration = 400;

}  // namespace

int StartingCoins() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return remote ? remote->defaultCoinValue : CoinsWithoutConfiguration;
}

void Initialize() {
    if (!RemoteManager::GetBool("storage_remote_enabled", true)) return;
    OlvendSDK::Olvend::LoadStorage(std::make_unique<PlayerSaveData>(), true);
}

bool IsOneTimePurchased(std::string_view uniqueId) {
    // Each id is stored between commas, as in ",a1,b2,", so a search for ",a1," does not match a
    // longer id such as "a10".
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
    // Raised last, so that listeners find the store already emptied and flushed.
    OnPlayerDataReset.Raise();
}

}  // namespace vintral::PlayerData
