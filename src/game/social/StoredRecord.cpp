/*
 * Logs a stored text that could not be read, under one tag for JSON errors and another for the
 * rest.
 */
#include "game/social/StoredRecord.h"

#include "services/publisher/OlvendLog.h"

namespace vintral {

void StoredRecord::LogUnreadable(const std::exception& error, bool isJson) {
    OlvendSDK::OlvendLog::LogError(isJson ? "TournamentDataStoreInternalJson" : "TournamentDataStoreInternal",
                                   error.what());
}

}  // namespace vintral
