#include "game/pass/config/BattlePassThemeData.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace vintral {
namespace {

/// A theme's name, tint of its tokens and case of its bank; the rest keeps the screens' own look.
BattlePassThemeData Theme(BattlePassTheme theme, std::string name, std::string token, std::string bankCase) {
    BattlePassThemeData data;
    data.theme = theme;
    data.defaultThemeName = std::move(name);
    data.tokenImage = std::move(token);
    data.bonusBankCaseImage = std::move(bankCase);
    data.unlockedBtnIcon = "key";
    data.lockedBtnIcon = "lock";
    return data;
}

}  // namespace

bool BattlePassThemeManagerSo::GetThemeVisuals(BattlePassTheme theme, const BattlePassThemeData*& themeData) const {
    const auto found = std::ranges::find(themes, theme, &BattlePassThemeData::theme);
    if (found != themes.end()) {
        themeData = &*found;
        return true;
    }
    engine::Log::Warning(fmt::format("BattlePassThemeData for theme {0} not found. Falling back to Default theme.",
                                     engine::EnumName(theme)));
    const auto fallback = std::ranges::find(themes, BattlePassTheme::Default, &BattlePassThemeData::theme);
    themeData = fallback == themes.end() ? nullptr : &*fallback;
    return false;
}

const BattlePassThemeManagerSo& ShippedPassThemes() {
    // The pass's own themes; a season of a theme that is not listed wears the Default one under its name.
    static const BattlePassThemeManagerSo shipped{{
        Theme(BattlePassTheme::Default, "Zudiri Ziri", "star", "chest3"),
        Theme(BattlePassTheme::Winter, "Winter Pass", "star", "chest2"),
        Theme(BattlePassTheme::Spring, "Spring Pass", "star", "chest1"),
        Theme(BattlePassTheme::Summer, "Summer Pass", "star", "chest3"),
        Theme(BattlePassTheme::Autumn, "Autumn Pass", "star", "chest2"),
    }};
    return shipped;
}

}  // namespace vintral
