/*
 * Reads the bundled list of ad networks and logs a crash-report key with the Android adapter
 * version of each one. A missing, empty or unreadable list is logged and ends the work without an
 * exception for bad JSON reaching the caller.
 */
#include "services/mediation/reports/NetworkVersionReporter.h"

#include "engine/core/Paths.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

constexpr LogTag Reporter{"NetworkVersionReporter"};

struct NetworkVersionInfo {
    std::string Android, Ios;

    void Members(JsonMembers& members) {
        members("android", Android);
        members("ios", Ios);
    }
};

struct NetworkVersionsData {
    std::map<std::string, NetworkVersionInfo> Networks;

    // The file's top level is an object whose "networks" member maps each network's name to its
    // versions.
    void Members(JsonMembers& members) { members("networks", Networks); }
};

}  // namespace

void NetworkVersionReporter::ReportVersionsToCrashReporter() {
    const std::optional<std::string> text = Paths::ReadFile(Paths::Asset("config/mediated_networks.json"));
    if (!text) return Reporter("The list of network versions is missing");
    try {
        const auto data = FromJson<NetworkVersionsData>(*text);
        if (!data) return Reporter("The list of network versions is empty");
        for (const auto& [name, version] : data->Networks) {
            // A network listed as "NetA" gets the key "neta_android_adapter".
            OlvendLog::LogCustomKey(ToLower(name) + "_android_adapter", version.Android);
        }
    } catch (const JsonError& error) {
        Reporter.Error("The list of network versions cannot be read: {}", error.what());
    }
}

}  // namespace BrevandGames::Advertisements
