#pragma once

namespace BrevandGames::Advertisements::NetworkVersionReporter {

/// Puts the adapter versions of assets/config/mediated_networks.json among the crash reports' keys.
void ReportVersionsToCrashReporter();

}  // namespace BrevandGames::Advertisements::NetworkVersionReporter
