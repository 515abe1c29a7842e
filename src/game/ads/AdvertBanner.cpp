#include "game/ads/AdvertBanner.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/kit/Kit.h"
#include "services/mediation/sdk/LocalMediationSdk.h"
#include "services/publisher/BrevandAds.h"

namespace vintral {
namespace {

constexpr float ExpandedHeightFactor = 1.8f;

}  // namespace

Ref<AdvertBanner> AdvertBanner::Build(Node& parent, mediation::LocalMediationSdk& sdk) {
    return Assemble<AdvertBanner>(parent, "AdvertBanner", [&](AdvertBanner& self, Node& root) {
        kit::LiftTo(kit::Layer::Adverts, root);
        const kit::Widget strip = kit::Box(root, {}).Into(self.strip);
        self.background = strip->Add<ui::Image>();
        kit::Tag(strip, "Ad", kit::Frame, {120, 72}).At(-440, 0);
        kit::Icon(strip, "🐑", 120).At(440, 0);
        const kit::Widget words = kit::Column(strip, 8);
        kit::Label(words, "A banner would show here").Colored(kit::Ink);
        self.details = kit::Label(words, "Nothing is being advertised.\nTap to fold it away.", kit::CaptionSize)
                           .Colored(kit::FadedInk);
        kit::TapArea(strip, "bannerButton").OnClick(sdk, &mediation::LocalMediationSdk::TapBanner);
        self.sdk = sdk;
        // The strip is hidden and not the root, since OnUpdate has to keep running to show it
        // again.
        self.strip->SetActive(false);
    });
}

void AdvertBanner::OnUpdate() {
    const auto* banner = sdk->VisibleBanner();
    strip->SetActive(banner != nullptr);
    if (!banner) return;

    const float pixels = OlvendSDK::BrevandAdsAndroid::ConvertDpToPixel(sdk->GetAdaptiveBannerHeight());
    const Vec2 canvas = ui::CanvasRect().Size();
    // From screen pixels to canvas units: 150 pixels on a screen 2400 high, with a canvas 1920
    // high, make 120.
    const float folded = pixels * canvas.y / static_cast<float>(Screen::Size().y);
    const float height = banner->isBannerExpanded ? folded * ExpandedHeightFactor : folded;
    ui::RectOf(strip).SetSize({canvas.x, height});
    // Measured from the canvas's middle: a height of 120 on 1920 gives -900, so the strip spans
    // -960 to -840 and touches the bottom edge.
    ui::RectOf(strip).SetAnchored({0, (height - canvas.y) / 2});
    background->color = banner->background.value_or(kit::Paper);
    details->SetActive(banner->isBannerExpanded);
}

}  // namespace vintral
