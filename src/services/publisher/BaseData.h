#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace OlvendSDK {

/// What every request to the publisher's backend says about the device, the app and the player.
struct BaseData {
    struct MirrorEntry {
        std::string key;
        std::string value;
        JSON_MEMBERS(key, value)
    };

    void FillBaseData(int64_t sessionID);

    std::string platform = "android";
    std::string idfa, idfv, bundle, lang, app_version, build_number, device_cpu_arch, os_version, sdk_version;
    std::string pallux_version, device_model, user_tag;
    int64_t create_date = 0;
    int64_t session_id = 0;
    int64_t real_session_id = 0;
    float real_time_since_start_up = 0;
    int64_t first_install_time = 0;
    int64_t install_time = 0;
    std::string timezone_offset, user_id, olvend_id, consent_status;
    int order = 0;
    std::vector<MirrorEntry> mirror_data;
    std::string adid, network_name, campaign_name, adgroup_name, creative_name;
    double ua_cost = 0;
    std::string locale;

    JSON_MEMBERS(platform, idfa, idfv, bundle, lang, app_version, build_number, device_cpu_arch, os_version,
                 sdk_version, pallux_version, device_model, user_tag, create_date, session_id, real_session_id,
                 real_time_since_start_up, first_install_time, install_time, timezone_offset, user_id, olvend_id,
                 consent_status, order, mirror_data, adid, network_name, campaign_name, adgroup_name, creative_name,
                 ua_cost, locale)
};

/// One stretch of play, from launch or a return to the next pause. Its start time is its id.
struct SessionData : BaseData {
    int64_t start_time = 0;
    int64_t end_time = 0;
    JSON_MEMBERS_AFTER(BaseData, start_time, end_time)
};

}  // namespace OlvendSDK
