/*
 * Turns the game's analytics calls into journal records. Level calls also update three other
 * places: the stored metadata, the state of this run and the crash keys. A level's start leaves
 * its time in MonitoringUtils, from which the level's end computes its duration, so the start has
 * to be reported first. Advert events are ordinary events with a fixed set of parameters, and
 * transactions have a journal kind of their own.
 */
#include "engine/core/Log.h"
#include "services/publisher/Journal.h"
#include "services/publisher/MetaDataUtils.h"
#include "services/publisher/MonitoringUtils.h"
#include "services/publisher/Olvend.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/OpenResponse.h"
#include "services/publisher/RemoteConfig.h"

namespace OlvendSDK {

using engine::Json;

namespace {

Json EventRecord(std::string_view type, int level, const Params& parameters, std::string_view originalLevelId) {
    Json values = Json::Object();
    for (const auto& [key, value] : parameters.stringVals) values.Set(key, value);
    for (const auto& [key, value] : parameters.intVals) values.Set(key, value);
    for (const auto& [key, value] : parameters.doubleVals) values.Set(key, value);

    // "parameters" is present even when it is empty, while the two members below appear only when
    // they have content.
    Json record = Json::Object().Set("type", type).Set("level", level).Set("parameters", values);
    if (!originalLevelId.empty()) record.Set("original_level_id", originalLevelId);
    if (!parameters.customData.empty()) record.Set("custom_data", parameters.customData);
    return record;
}

// Counts over all runs. Without a core it is 0, which makes level times 0 as well if the core is
// missing at both ends.
int64_t MillisecondsPlayed() {
    const auto core = OlvendCore::Instance();
    return core ? core->TimeSpend() : 0;
}

// Writes a pair of keys, such as "started_level" and "started_level_id".
void SetCrashKeys(const std::string& key, int level, std::string_view levelId) {
    OlvendLog::LogCustomKey(key, std::to_string(level));
    OlvendLog::LogCustomKey(key + "_id", levelId);
}

void SendLevelEnd(bool completed, int level, std::string_view levelId, const Params& parameters) {
    MetaDataUtils::GetInstance().RecordLevelEnded(level, levelId, completed);
    SetCrashKeys(completed ? "last_completed_level" : "last_failed_level", level, levelId);

    MonitoringUtils& monitor = MonitoringUtils::GetInstance();
    // Any win resets the count, whichever level it was; failures of different levels add up.
    monitor.repeatedFailCount = completed ? 0 : monitor.repeatedFailCount + 1;
    const int64_t now = MillisecondsPlayed();
    Journal::Append(Journal::Kind::Events,
                    EventRecord(completed ? "level_completed" : "level_failed", level, parameters, levelId)
                        .Set("level_time", now - monitor.currentLevel.startedAt.value_or(now)));
}

// Either switch is enough: the backend's open response or the remote config. An existing core is
// expected to have its openResponse, which is read without a check.
bool AreAdCallbacksReported() {
    const auto core = OlvendCore::Instance();
    return (core && core->openResponse->ad_config.ad_callback_logs) ||
           RemoteConfig::GetInstance().GetBool("pallux_ad_callback_logs_enabled", false);
}

// The parameters that interstitial and rewarded events share; RewardedEvent adds two more to the
// result.
Params PlacementParams(std::string_view type, std::string_view source, std::string_view adUuid, int result,
                       std::string_view mediationInfo) {
    return Params::New()
        .Set("type", type)
        .Set("source", source)
        .Set("ad_uuid", adUuid)
        .Set("result", result)
        .Set("mediation_info", mediationInfo);
}

}  // namespace

void Olvend::Event(std::string_view type, int level, const Params& parameters, std::string_view originalLevelId) {
    Journal::Append(Journal::Kind::Events, EventRecord(type, level, parameters, originalLevelId));
}

void Olvend::LevelStarted(int level, std::string_view originalLevelId, const Params& parameters) {
    // Replaces the previous level whole, so a restart of the same level also restarts its clock.
    // The failure count is left alone.
    MonitoringUtils::GetInstance().currentLevel = {level, std::string(originalLevelId), MillisecondsPlayed()};
    MetaDataUtils::GetInstance().RecordLevelStarted(level, originalLevelId);
    SetCrashKeys("started_level", level, originalLevelId);
    Event("level_started", level, parameters, originalLevelId);
}

void Olvend::LevelCompleted(int level, std::string_view originalLevelId, const Params& parameters) {
    // The record is written and the failure count reset before listeners hear of the win, so they
    // see the state after it.
    SendLevelEnd(true, level, originalLevelId, parameters);
    OnLevelCompleted.Raise();
    // A configured 10 asks for a review when level 10 is completed. The default of -1 is the value
    // of NoLevel, so without a setting no real level matches.
    if (RemoteConfig::GetInstance().GetInt("pallux_rate_us_show_on_level_completed", -1) == level) {
        OlvendStoreReview::RequestReview({});
    }
}

void Olvend::LevelFailed(int level, std::string_view originalLevelId, const Params& parameters) {
    SendLevelEnd(false, level, originalLevelId, parameters);
}

void Olvend::Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount,
                         std::string_view source) {
    // Transactions are refused without a core, whereas the other events are journalled regardless.
    if (!OlvendCore::Instance()) {
        engine::Log::Warning("The OlvendCore object is missing from the first scene.");
        return;
    }
    // The path is only a member of the record; nothing is sent to it here.
    Journal::Append(Journal::Kind::Transactions, Json::Object()
                                                     .Set("path", "/v3/transaction")
                                                     .Set("type", type)
                                                     .Set("level", level)
                                                     .Set("amount", amount)
                                                     .Set("final_amount", finalAmount)
                                                     .Set("source", source));
}

void Olvend::AdEventV2(std::string_view type, std::string_view json) {
    // Logged before the switch is checked, so the log has the callback even when the journal does
    // not.
    OlvendLog::Log("AD", fmt::format("Event: {} JSON: {}", type, json));
    if (!AreAdCallbacksReported()) return;
    Params parameters;
    // The JSON goes along as text in "custom_data" and is not parsed here.
    parameters.customData = json;
    Event(fmt::format("AdEvent_{}", type), NoLevel, parameters);
}

void Olvend::InterstitialEvent(std::string_view type, const OlvendLevel& level, std::string_view source,
                               std::string_view adUuid, int result, std::string_view mediationInfo) {
    // The level is the one the caller passes, which need not be the level now running.
    Event("interstitial_event", level.level, PlacementParams(type, source, adUuid, result, mediationInfo),
          level.originalLevelId);
}

void Olvend::RewardedEvent(std::string_view type, const OlvendLevel& level, std::string_view category,
                           std::string_view source, std::string_view item, std::string_view adUuid, int result,
                           std::string_view mediationInfo) {
    Event("rewarded_event", level.level,
          PlacementParams(type, source, adUuid, result, mediationInfo).Set("category", category).Set("item", item),
          level.originalLevelId);
}

}  // namespace OlvendSDK
