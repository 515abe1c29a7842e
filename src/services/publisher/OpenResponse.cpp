/*
 * Turns three configuration texts into typed records, and looks up comma-separated lists among the
 * ad parameters.
 */
#include "services/publisher/OpenResponse.h"

#include "engine/core/Strings.h"
#include "services/publisher/RemoteConfig.h"

namespace OlvendSDK {
namespace {

// A text that does not parse gives a default Record, so one broken section leaves the other two
// intact.
template <class Record>
Record Read(std::string_view key) {
    const std::string text = RemoteConfig::GetInstance().Get(key, {});
    return engine::TryFromJson<Record>(text, engine::JsonMode::Tolerant).value_or(Record{});
}

}  // namespace

std::vector<std::string> AdConfig::GetList(std::string_view key, std::vector<std::string> def) const {
    for (const Parameter& parameter : parameters) {
        // The default is used only when the key is absent; a present key wins whatever its value.
        if (parameter.key == key) return engine::Split(parameter.value, ',');
    }
    return def;
}

OpenResponse OpenResponse::FromRemoteConfig() {
    return {Read<AdConfig>("ad_config"), Read<InternalConfig>("internal_config"),
            Read<SegmentConfig>("segment_config")};
}

}  // namespace OlvendSDK
