#pragma once

#include <string>

/// The one way that a feature grants card packs.
namespace vintral::CollectionSystem::CollectionPackDeliveryManager {

/// Gives unopened packs, or their coins while the collection is locked. Before the collection has started, the grant
/// waits in a saved queue. `coinEquivalent` is for the whole grant; 0 means what the pack kind is worth.
void Grant(const std::string& packId, int count, int coinEquivalent, const std::string& source);

/// Has the queue delivered whenever the collection has started. Calling it again does no harm.
void Bootstrap();

}  // namespace vintral::CollectionSystem::CollectionPackDeliveryManager
