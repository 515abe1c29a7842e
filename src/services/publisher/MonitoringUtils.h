#pragma once

#include <optional>
#include <string>

#include "engine/core/Static.h"

namespace OlvendSDK {

struct OlvendLevel {
    int level = 0;
    std::string originalLevelId;
    /// Milliseconds of play over all runs when it began.
    std::optional<int64_t> startedAt;
};

/// What the SDK has seen in this run.
class MonitoringUtils {
public:
    static MonitoringUtils& GetInstance() {
        static engine::Static<MonitoringUtils> instance;
        return *instance;
    }

    /// The level last started; level 0 before the first.
    OlvendLevel currentLevel;
    /// Failures since the last win.
    int repeatedFailCount = 0;
};

}  // namespace OlvendSDK
