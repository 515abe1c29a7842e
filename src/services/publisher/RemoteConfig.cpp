#include "services/publisher/RemoteConfig.h"

#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/StartupError.h"
#include "engine/core/Static.h"
#include "engine/json/Json.h"

namespace OlvendSDK {

using namespace engine;

namespace {

std::function<void(std::string_view, std::string_view)> readWatcher;

Json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = Paths::ReadFile(file);
    if (!text) throw JsonError("it cannot be read");
    Json object = Json::Parse(*text);
    if (!object.IsObject()) throw JsonError("it is not a JSON object");
    return object;
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static Static<RemoteConfig> instance;
    return *instance;
}

RemoteConfig::Variables RemoteConfig::ReadFile(const std::filesystem::path& file) {
    try {
        const Json object = ReadObject(file);
        Variables read;
        for (const auto& [key, value] : object.Members()) {
            if (!value.IsNull()) read[key] = value.AsText();
        }
        return read;
    } catch (const JsonError& error) {
        throw StartupError(fmt::format("The configuration file {} cannot be used ({}). Mend it, or name another.",
                                       file.string(), error.what()));
    }
}

void RemoteConfig::WatchReads(std::function<void(std::string_view, std::string_view)> watcher) {
    readWatcher = std::move(watcher);
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) const {
    if (readWatcher) readWatcher(key, def);
    const auto found = variables.find(key);
    return found == variables.end() ? std::string(def) : found->second;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    return ParseInt(Get(key, {})).value_or(def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    return ParseBool(Get(key, {})).value_or(def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    return ParseFloat(Get(key, {})).value_or(def);
}

double RemoteConfig::GetDouble(std::string_view key, double def) const {
    return ParseDouble(Get(key, {})).value_or(def);
}

}  // namespace OlvendSDK
