/*
 * Builds the address of a report page and opens it. Each of the three report functions checks its
 * target id, has BuildReportUrl assemble the query, passes the result to OpenReportUrl and then
 * sends an event. Remote flags choose the environment and the way the page opens. The two base
 * addresses are shared state, so SetReportHosts has to run before the first report.
 */
#include "game/social/ReportManager.h"

#include "engine/core/Encoding.h"
#include "engine/core/Static.h"
#include "game/social/JwtHelper.h"
#include "game/social/Social.h"
#include "services/device/Links.h"
#include "services/publisher/MonitoringUtils.h"
#include "services/publisher/Olvend.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral::ReportManager {

using namespace engine;
using OlvendSDK::OlvendCore;

namespace {

// Starts with a slash, so the hosts given to SetReportHosts should end without one.
constexpr std::string_view ReportPath = "/report_server/report";

struct Addresses {
    std::string ReportPathProd;
    std::string ReportPathDev;
};

Static<Addresses> addresses;

void Event(std::string_view name) {
    // Each event carries the player's current level.
    OlvendSDK::Olvend::Event(name, OlvendSDK::MonitoringUtils::GetInstance().currentLevel.level);
}

/// False, with its event and its log line, when the target is missing.
bool HasTarget(const std::string& target, std::string_view missingEvent, std::string_view missingLog) {
    if (!target.empty()) return true;
    Event(missingEvent);
    OlvendSDK::OlvendLog::LogError("ReportManager", missingLog);
    return false;
}

}  // namespace

void SetReportHosts(const std::string& production, const std::string& development) {
    addresses->ReportPathProd = production + std::string(ReportPath);
    addresses->ReportPathDev = development + std::string(ReportPath);
}

void ReportPlayer(const std::string& targetSocialId) {
    if (!HasTarget(targetSocialId, "player_report_null_id", "targetSocialId is null or empty")) return;
    OpenReportUrl(BuildReportUrl("player", "target_social_id=" + PercentEncodeForm(targetSocialId)));
    // Sent once the page has been asked to open, so it counts opened report pages and not reports
    // submitted there.
    Event("player_reported");
}

void ReportTeam(const std::string& targetTeamId) {
    if (!HasTarget(targetTeamId, "team_report_null_id", "targetTeamId is null or empty")) return;
    OpenReportUrl(BuildReportUrl("team", "team_id=" + PercentEncodeForm(targetTeamId)));
    Event("team_reported");
}

void ReportMessage(const std::string& messageId, const std::string& channel) {
    // Only the message id is required; an empty channel still goes out, as an empty parameter.
    if (!HasTarget(messageId, "message_report_null_id", "messageId is null or empty")) return;
    OpenReportUrl(BuildReportUrl(
        "message", "message_id=" + PercentEncodeForm(messageId) + "&channel=" + PercentEncodeForm(channel)));
    Event("message_reported");
}

// The extra query is inserted as it is, so callers must percent-encode its values first. For a
// team "t42" the address ends in "?team_id=t42&type=team&token=" and the token.
std::string BuildReportUrl(const std::string& type, const std::string& extraQuery) {
    const bool isDevelopment = OlvendSDK::RemoteConfig::GetInstance().GetBool("olvend_report_dev_enabled", false);
    std::string token;
    // Without a core instance the token stays empty and the address is still built, with nothing
    // after "token=".
    if (const Ref<OlvendCore> core = OlvendCore::Instance()) {
        token = JwtHelper::GenerateJwtToken(core->userId, core->gameId, core->gameSecret,
                                            Social::Instance().GetPlayer().socialId);
    }
    return (isDevelopment ? addresses->ReportPathDev : addresses->ReportPathProd) + "?" + extraQuery +
           "&type=" + PercentEncodeForm(type) + "&token=" + token;
}

void OpenReportUrl(const std::string& url) {
    // Read on every call, so a changed remote value takes effect at the next report.
    if (OlvendSDK::RemoteConfig::GetInstance().GetBool("olvend_report_webview_enabled", false)) {
        OlvendSDK::OlvendAndroid::openURLInWebView(url);
    } else {
        device::Links::Open(url);
    }
}

}  // namespace vintral::ReportManager
