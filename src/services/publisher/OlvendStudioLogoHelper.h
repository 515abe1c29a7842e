#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace OlvendSDK {

namespace OlvendBrandingDefaults {
inline constexpr engine::Color BrevandBackgroundColor = engine::Color::Hex(0x2a1a5e);
}

/// The first thing on the screen: the studio's logo, with the publisher's name unless the branding settings drop it.
class OlvendStudioLogoHelper final : public engine::Component {
public:
    static engine::Ref<OlvendStudioLogoHelper> Build(engine::Node& parent);

private:
    void OnEnable() override;
    void ShowLogo();
    void ApplyBranding();

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Image> logoImage;
    std::vector<engine::Ref<engine::Node>> brevandLogo;
};

}  // namespace OlvendSDK
