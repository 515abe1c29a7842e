#pragma once

#include <string>

namespace vintral {

/// The report page: the reported player, team or message and a token of the reporting player, opened in the in-app
/// web view or the browser. The address carries the token, so it is never written to a log.
namespace ReportManager {

/// Where the report page lies, for each environment. The launch gives both the backend's address.
void SetReportHosts(const std::string& production, const std::string& development);

void ReportPlayer(const std::string& targetSocialId);
void ReportTeam(const std::string& targetTeamId);
void ReportMessage(const std::string& messageId, const std::string& channel);
std::string BuildReportUrl(const std::string& type, const std::string& extraQuery);
void OpenReportUrl(const std::string& url);

}  // namespace ReportManager
}  // namespace vintral
