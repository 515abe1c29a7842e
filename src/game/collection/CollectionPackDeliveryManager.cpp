/*
 * Delivers granted packs to the collection, or coins in their place, and holds grants in a saved
 * queue until the collection has started. Grant delivers at once or enqueues, and the start event
 * empties the queue through the same Deliver, so both paths follow the same rules. Bootstrap must
 * have run for that event to be heard.
 */
#include "game/collection/CollectionPackDeliveryManager.h"

#include "game/collection/CollectionManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral::CollectionSystem::CollectionPackDeliveryManager {
namespace {

struct PendingGrant {
    std::string packId;
    int count = 1;
    int coinEquivalent = 0;
    std::string source;

    JSON_MEMBERS(packId, count, coinEquivalent, source)
};

using Queue = std::vector<PendingGrant>;

Static<Subscription> flushOnInitialized{Subscription::None};

/// The mirror does not carry the queue, so one that cannot be read is kept aside, and its packs are not lost unseen.
Queue Load() {
    return PlayerData::CollectionPackDeliveryPendingJson.Load<Queue>(
        "[CollectionPackDeliveryManager] Failed to read pending queue: ", Queue());
}

void Save(const Queue& queue) {
    PlayerData::CollectionPackDeliveryPendingJson.Set(queue.empty() ? "" : ToJson(queue));
}

void Enqueue(const PendingGrant& grant) {
    Queue queue = Load();
    queue.push_back(grant);
    Save(queue);
}

void ApplyCoinFallback(int totalCoin, const std::string& source) {
    if (totalCoin > 0) Inventory::Coin.Add(totalCoin, source, true);
}

void Deliver(const PendingGrant& grant, CollectionManager& manager) {
    const PackDefinition* pack = manager.GetPackDefinition(grant.packId);
    if (!pack) {
        Log::Warning("[CollectionPackDeliveryManager] Unknown packId '{}'; falling back to coin.", grant.packId);
        // Without a pack definition there is no worth to compute, so only the coins named in the
        // grant can be paid.
        ApplyCoinFallback(grant.coinEquivalent, grant.source + "_collection_unknownPackId");
    } else if (manager.IsUnlockedAndEnabled()) {
        manager.AddPackToInventory(grant.packId, grant.count, grant.source);
    } else {
        const int worth = RoundToInt(1.0 * grant.count * pack->coinEquivalent);
        // A coin amount in the grant is the total and is not multiplied. For 3 packs worth 50
        // each, a grant naming 120 pays 120, and one naming 0 pays 150.
        ApplyCoinFallback(grant.coinEquivalent >= 1 ? grant.coinEquivalent : worth,
                          grant.source + "_collection_NotUnlockedOrEnabled");
    }
}

Ref<CollectionManager> StartedManager() {
    const Ref<CollectionManager> manager = CollectionManager::Instance();
    return manager && manager->IsInitialized() ? manager : nullptr;
}

void FlushPending() {
    const Ref<CollectionManager> manager = StartedManager();
    if (!manager) return;
    // The shortened queue is saved after each delivery, so stopping midway keeps the grants still
    // waiting.
    for (Queue queue = Load(); !queue.empty(); Save(queue)) Deliver(TakeAt(queue, 0), *manager);
}

}  // namespace

void Grant(const std::string& packId, int count, int coinEquivalent, const std::string& source) {
    if (packId.empty())
        return Log::Warning("[CollectionPackDeliveryManager] Grant called with empty packId; ignoring.");
    // A count of 0 or less becomes 1, so each accepted grant is worth at least one pack.
    const PendingGrant grant{packId, std::max(count, 1), coinEquivalent, source};
    if (const Ref<CollectionManager> manager = StartedManager()) return Deliver(grant, *manager);
    Enqueue(grant);
    Log::Info(
        "[CollectionPackDeliveryManager] CollectionManager not initialized yet; deferring grant. packId={}, count={}",
        packId, grant.count);
}

void Bootstrap() {
    // The former subscription is dropped first, so repeated calls leave one listener.
    CollectionManager::OnInitialized.Unsubscribe(*flushOnInitialized);
    flushOnInitialized = CollectionManager::OnInitialized.Subscribe(AppOwner(), FlushPending);
}

}  // namespace vintral::CollectionSystem::CollectionPackDeliveryManager

namespace vintral {

// Defined here because Queue is in this file's unnamed namespace and cannot be named elsewhere.
Reading PlayerData::Reads::CollectionPackDeliveryPendingJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<CollectionSystem::CollectionPackDeliveryManager::Queue>(text, rewritten);
}

}  // namespace vintral
