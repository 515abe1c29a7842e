/*
 * Describes the publisher's configuration as plain records that are filled from JSON. OpenResponse
 * joins three independent sections, each parsed on its own. The field names double as the JSON
 * keys, so renaming a field changes what is read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace OlvendSDK {

// The defaults are neutral: disabled, a multiplier fixed between 1 and 1, and steps of 0. A new
// field must also be added to JSON_MEMBERS, or it keeps its default.
struct PostBidUnitConfig {
    bool enabled = false;
    double multiplier = 1;
    int max_retry = 0;
    int max_consecutive_fail_cycles = 0;
    int order = 0;
    double min_multiplier = 1;
    double max_multiplier = 1;
    double step_up = 0;
    double step_down = 0;
    JSON_MEMBERS(enabled, multiplier, max_retry, max_consecutive_fail_cycles, order, min_multiplier, max_multiplier,
                 step_up, step_down)
};

// Has its own switch, besides the one in each of its three units.
struct PostBidSection {
    bool enabled = false;
    bool disable_unit_after_consecutive_fail_cycles = false;
    bool persist_dynamic_multiplier = false;
    bool fail_apply_next_cycle = false;
    bool mid_mult_retries = false;
    PostBidUnitConfig adunit_a, adunit_b, adunit_c;
    JSON_MEMBERS(enabled, disable_unit_after_consecutive_fail_cycles, persist_dynamic_multiplier, fail_apply_next_cycle,
                 mid_mult_retries, adunit_a, adunit_b, adunit_c)
};

struct AdConfig {
    struct Parameter {
        std::string key;
        std::string value;
        JSON_MEMBERS(key, value)
    };

    /// The first parameter with that key, split at its commas.
    std::vector<std::string> GetList(std::string_view key, std::vector<std::string> def) const;

    bool ad_callback_logs = false;
    bool bidfloor_enabled = false;
    bool bidfloor_int_enabled = false;
    bool bidfloor_rw_enabled = false;
    bool bidfloor_test_flow_enabled = false;
    // Two separate sections of the same shape, so interstitial and rewarded adverts can be tuned
    // apart.
    PostBidSection postbid_interstitial, postbid_rewarded;
    // A list and not a map: a repeated key is kept, and GetList answers with the earlier entry.
    std::vector<Parameter> parameters;
    JSON_MEMBERS(ad_callback_logs, bidfloor_enabled, bidfloor_int_enabled, bidfloor_rw_enabled,
                 bidfloor_test_flow_enabled, postbid_interstitial, postbid_rewarded, parameters)
};

struct InternalConfig {
    // Stays false when the section is absent or cannot be parsed.
    bool ads_disabled = false;
    JSON_MEMBERS(ads_disabled)
};

struct SegmentCategory {
    std::string name;
    int categoryId = 0;
    std::string condition;
    JSON_MEMBERS(name, categoryId, condition)
};

struct SegmentGroup {
    std::string name;
    int segmentId = 0;
    std::vector<SegmentCategory> categories;
    JSON_MEMBERS(name, segmentId, categories)
};

// Nests three deep: segments hold groups, and each group holds its categories.
struct SegmentConfig {
    std::vector<SegmentGroup> segments;
    JSON_MEMBERS(segments)
};

/// What the publisher's server says when the app opens. Each member is read from the configuration key of its name.
struct OpenResponse {
    static OpenResponse FromRemoteConfig();

    // FromRemoteConfig fills these three by position, so their order must match the order of its
    // reads.
    AdConfig ad_config;
    InternalConfig internal_config;
    SegmentConfig segment_config;
};

}  // namespace OlvendSDK
