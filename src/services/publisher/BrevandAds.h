#pragma once

#include <string_view>

// The small pieces of the publisher's advert package.
namespace OlvendSDK {

namespace Version {
inline constexpr std::string_view SDK_VERSION = "2026.09.2";
}

/// The formats, as impression records name them.
namespace BVAdFormat {
inline constexpr std::string_view Interstitial = "Fullscreen";
inline constexpr std::string_view RewardedAd = "Rewarded Video";
inline constexpr std::string_view Banner = "Banner";
}  // namespace BVAdFormat

/// What the package's native plugin answers on a phone. The desktop takes its window for a phone's screen.
namespace BrevandAdsAndroid {
void Init();
/// 0 before Init.
float ConvertDpToPixel(float dp);
}  // namespace BrevandAdsAndroid

namespace BrevandAdsLoad {
/// Signs the package up with the SDK, to hear of revenue.
void FirstSceneLoading();
}  // namespace BrevandAdsLoad

}  // namespace OlvendSDK
