#pragma once

#include "engine/core/Event.h"
#include "engine/json/Json.h"

/// Where the SDK's reports end up: one JSON-lines file for each kind, in the data folder's "reports". Nothing leaves
/// the machine.
namespace OlvendSDK::Journal {

enum class Kind { Events, Transactions, Attribution, Breadcrumbs };

/// A fuller file becomes NAME.old.jsonl, replacing the one before.
inline constexpr size_t LargestFile = 512 << 10;

/// Adds the time to the record, as "date".
void Append(Kind kind, engine::Json record);

inline engine::Event<Kind, engine::Json> OnAppended;

}  // namespace OlvendSDK::Journal
