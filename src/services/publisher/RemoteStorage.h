#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"
#include "services/publisher/IOlvendStorage.h"

/// The remote copy of the save, kept in a file beside the store.
///
/// Every upload has a revision number, which the store remembers too. A copy is handed back only when its revision is
/// above the store's, so progress made since the last upload is never lost to it. An empty store is at revision 0; a
/// store with progress and no revision has never been mirrored, and is never overwritten.
namespace OlvendSDK::RemoteStorage {

inline constexpr const char* FileName = "save_mirror.json";

/// At start-up, before anything is written to the store.
void InspectStore();

void Bind(std::unique_ptr<IOlvendStorage> model, bool autoClaim);
/// Does nothing when no model is bound or it has not changed.
void Upload();
/// A member of the last copy, from the file until a model is bound. Nothing while the remote storage is off.
std::optional<engine::Json> Member(std::string_view name);

}  // namespace OlvendSDK::RemoteStorage
