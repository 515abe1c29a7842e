/*
 * Looks up a pass's theme and lays its pictures over widgets, each on a layer that starts hidden.
 */
#include "game/pass/screen/PassThemeArt.h"

#include "engine/ui/Image.h"
#include "game/kit/Containers.h"
#include "game/pass/BattlePassManager.h"

namespace vintral {

const BattlePassThemeData* PassThemeVisuals(const BattlePass* pass) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    const BattlePassThemeData* visuals = nullptr;
    bool isRequestedTheme = false;
    if (!manager || !pass || !manager->TryGetThemeVisuals(pass, visuals, isRequestedTheme)) return nullptr;
    return visuals;
}

void ApplyThemeArt(const Ref<ui::Image>& target, const std::string& art) {
    // An empty name changes nothing, so a picture laid by an earlier call stays.
    if (!target || art.empty()) return;
    target->sprite = Sprite::Named(art);
    // White leaves the picture's own colours untinted.
    target->color = colors::White;
    target->node.SetActive(true);
}

Ref<ui::Image> ThemeArt(NodeArg parent) {
    const kit::Widget art = kit::Group(parent, "themeArt");
    ui::Image& image = art->Add<ui::Image>();
    // Stays inactive until ApplyThemeArt gives it a picture.
    art->SetActive(false);
    return image;
}

}  // namespace vintral
