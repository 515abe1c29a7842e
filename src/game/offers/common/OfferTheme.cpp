/*
 * Holds the table of shipped offer looks and finds the entry for a theme. GetThemeVisuals hands
 * out pointers into the themes vector, so they hold only while that vector is unchanged; those
 * taken from Shipped point into a static that is built on the first call.
 */
#include "game/offers/common/OfferTheme.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/kit/Theme.h"

namespace vintral {

bool OfferThemeManagerSo::GetThemeVisuals(Offer::Theme theme, const OfferThemeSo*& themeSo) const {
    for (const OfferThemeSo& entry : themes) {
        if (entry.theme != theme) continue;
        themeSo = &entry;
        return true;
    }
    engine::Log::Warning("OfferThemeSo for theme {} not found. Falling back to Default theme.",
                         engine::EnumName(theme));
    // Cleared first, so that a list without a Default entry gives null and not whatever the
    // pointer held before.
    themeSo = nullptr;
    for (const OfferThemeSo& entry : themes) {
        if (entry.theme == Offer::Theme::Default) {
            themeSo = &entry;
            break;
        }
    }
    return false;
}

const OfferThemeManagerSo& OfferThemeManagerSo::Shipped() {
    using Theme = Offer::Theme;
    using engine::Color;
    // Each row is filled by position, in the order of OfferThemeSo's fields. Many neighbours share
    // the type Color, so the compiler will not notice two that are swapped, and a field inserted
    // there must be inserted in each row here.
    static const OfferThemeManagerSo shipped{{
        {Theme::Default, "Special Offer", Color::Hex(0xb2346f), kit::Accent, "gift", kit::Frame, kit::Frame,
         kit::Reward, kit::Linen, kit::Danger, kit::Go},
        {Theme::Winter, "Winter Warmers", Color::Hex(0x1f5fa8), Color::Hex(0x2f6fd0), "❄️", Color::Hex(0x3d8bf2),
         Color::Hex(0x3d8bf2), Color::Hex(0xf76fa8), Color::Hex(0xdcefff), kit::Danger, kit::Go},
        {Theme::Autumn, "Autumn Harvest", Color::Hex(0x9a4a16), Color::Hex(0xff8f35), "🍂", Color::Hex(0xc8642a),
         Color::Hex(0xc8642a), kit::Reward, Color::Hex(0xf6e0c4), kit::Danger, kit::Go},
        {Theme::Summer, "Summer Sun", Color::Hex(0xb07800), kit::Reward, "☀️", Color::Hex(0x2bb6b0),
         Color::Hex(0x2bb6b0), kit::Accent, Color::Hex(0xfff1c7), kit::Danger, kit::Go},
        {Theme::Spring, "Spring Bloom", Color::Hex(0x2e8b3e), Color::Hex(0x9be07a), "🌷", kit::Go, kit::Go, kit::Accent,
         Color::Hex(0xe6f6dc), kit::Danger, kit::Neutral},
        {Theme::MothersDay, "For Mum, With Love", Color::Hex(0xa0306a), Color::Hex(0xf9a8cf), "💐", kit::Accent,
         kit::Accent, kit::Reward, Color::Hex(0xffe4f0), kit::Danger, kit::Go},
    }};
    return shipped;
}

}  // namespace vintral
