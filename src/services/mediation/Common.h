/*
 * Gives the mediation code its tagged loggers, short ways to the remote configuration and the
 * current level, and the format names for impression records. A LogTag is used like a function: it
 * formats its arguments and hands the finished text to OlvendLog under its own name. The using
 * directives sit at namespace scope, so they also take effect in whatever includes this.
 */
#pragma once

// What the files of the mediation manager share, under short names. Only .cpp files include this.

#include "engine/core/EnumNames.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "services/mediation/sdk/IMediationSdk.h"
#include "services/publisher/Adapters.h"
#include "services/publisher/BrevandAds.h"
#include "services/publisher/BrevandEventUtils.h"
#include "services/publisher/MonitoringUtils.h"
#include "services/publisher/Olvend.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/Utils.h"

namespace BrevandGames {

using namespace engine;
using namespace mediation;
using namespace OlvendSDK;
namespace SdkUtils = OlvendSDK::Utils;

inline constexpr std::string_view Currency = "USD";

/// A part of the SDK's log. It is called with a format and its arguments.
struct LogTag {
    std::string_view name;

    // The format string is checked against the argument types at compile time. The text is built
    // before OlvendLog gets it, so the cost of formatting is paid on each call.
    template <class... Args>
    void operator()(fmt::format_string<const Args&...> format, const Args&... arguments) const {
        OlvendLog::Log(name, fmt::format(format, arguments...));
    }
    template <class... Args>
    void Error(fmt::format_string<const Args&...> format, const Args&... arguments) const {
        OlvendLog::LogError(name, fmt::format(format, arguments...));
    }
};

namespace logs {
inline constexpr LogTag Events{"BVADS-EVENTS"};
inline constexpr LogTag Mediation{"MEDIATION"};
inline constexpr LogTag PostBid{"POSTBID"};
inline constexpr LogTag PreBid{"PREBID"};
inline constexpr LogTag BidFloor{"BIDFLOOR"};
inline constexpr LogTag Tiers{"Bidfloor test: "};
inline constexpr LogTag InterstitialRules{"INTERSTITIAL-RULES"};
inline constexpr LogTag BannerRules{"BANNER-RULES"};
inline constexpr LogTag Replacement{"RW-REPLACEMENT"};
inline constexpr LogTag Grant{"RW-GRANT"};
}  // namespace logs

inline const RemoteConfig& Remote() {
    return RemoteConfig::GetInstance();
}

// Gives a reference, not a copy: a caller that needs the values of one moment has to copy them.
inline const OlvendLevel& CurrentLevel() {
    return MonitoringUtils::GetInstance().currentLevel;
}

/// As impression records name it.
inline std::string_view FormatName(AdFormat format) {
    // The enum's value is the index, so the order here has to follow AdFormat: 0 gives
    // Interstitial, 2 gives Banner. A value past the end makes at() throw std::out_of_range.
    constexpr std::array Names{BVAdFormat::Interstitial, BVAdFormat::RewardedAd, BVAdFormat::Banner};
    return Names.at(static_cast<size_t>(format));
}

}  // namespace BrevandGames
