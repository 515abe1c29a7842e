/*
 * Sends each line to the crash journal, and to the engine's log as well when that is enabled. Log
 * and LogError share Write; a critical error adds a second, non-fatal entry with the context keys.
 * The switches and keys live in one shared state.
 */
#include "services/publisher/OlvendLog.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "services/publisher/Journal.h"

namespace OlvendSDK::OlvendLog {

using engine::Json;

namespace {

struct State {
    bool isEnabled = false;
    bool isCrashReporterReady = true;
    Json customKeys = Json::Object();
};
engine::Static<State> state;

void Write(engine::Log::Level level, std::string_view levelName, std::string_view filter, std::string_view message) {
    if (state->isEnabled) engine::Log::Write(level, fmt::format("<{}> {}", filter, message));
    // Not subject to isEnabled, so crash reports have their trail even with the log turned off.
    Journal::Append(Journal::Kind::Breadcrumbs,
                    Json::Object().Set("level", levelName).Set("filter", filter).Set("message", message));
}

}  // namespace

void Log(std::string_view filter, std::string_view message) {
    Write(engine::Log::Level::Info, "INFO", filter, message);
}

void LogError(std::string_view filter, std::string_view message, bool isCritical) {
    Write(engine::Log::Level::Error, "ERROR", filter, message);
    // The ordinary ERROR breadcrumb is already written by now; a missing crash reporter suppresses
    // only the NON_FATAL one.
    if (!isCritical || !state->isCrashReporterReady) return;
    Journal::Append(Journal::Kind::Breadcrumbs, Json::Object()
                                                    .Set("level", "NON_FATAL")
                                                    .Set("message", fmt::format("[{}] {}", filter, message))
                                                    .Set("keys", state->customKeys));
}

void LogCustomKey(std::string_view key, std::string_view value) {
    state->customKeys.Set(key, value);
}

void OnCrashlyticsUnavailable(std::string_view reason) {
    state->isCrashReporterReady = false;
    // Goes straight to the engine's log, so it is not held back by isEnabled.
    engine::Log::Warning("[OlvendLog] The crash reporter is unavailable: {}", reason);
}

void SetEnabled(bool enabled) {
    state->isEnabled = enabled;
}

}  // namespace OlvendSDK::OlvendLog
