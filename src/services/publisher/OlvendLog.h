#pragma once

#include <string_view>

/// The SDK's log. Every line is also kept as a breadcrumb for crash reports.
namespace OlvendSDK::OlvendLog {

void Log(std::string_view filter, std::string_view message);
/// A critical error is also reported as a non-fatal crash.
void LogError(std::string_view filter, std::string_view message, bool isCritical = false);
/// Sets a key of the crash reports' context.
void LogCustomKey(std::string_view key, std::string_view value);
void OnCrashlyticsUnavailable(std::string_view reason);

/// Whether lines also go to the engine's log. Off at first.
void SetEnabled(bool enabled);

}  // namespace OlvendSDK::OlvendLog
