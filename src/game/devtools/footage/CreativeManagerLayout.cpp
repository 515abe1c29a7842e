/*
 * Assembles the manager and all it controls: the cross template under its own node, then the
 * overlay with the button column and the panels, and last the button that brings a hidden overlay
 * back. The panels are stored twice, once by type for calls and once as plain nodes in settings
 * for showing and hiding. The overlay and its return button are siblings on one layer, so that
 * hiding the first leaves the second visible.
 */
#include "game/devtools/footage/CreativeCameraSettings.h"
#include "game/devtools/footage/CreativeColorSettings.h"
#include "game/devtools/footage/CreativeGameSettings.h"
#include "game/devtools/footage/CreativeManager.h"
#include "game/devtools/footage/CreativeRopeSettings.h"
#include "game/devtools/footage/CreativeSpecialLevels.h"
#include "game/devtools/footage/XIconCreative.h"
#include "game/kit/Kit.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

constexpr float PanelButtonSize = 136;
/// Down the right edge, below the level's top bar.
constexpr Vec2 PanelButtonsAt{-96, -300};

}  // namespace

Ref<CreativeManager> CreativeManager::Build(Node& parent) {
    return Assemble<CreativeManager>(parent, "CreativeManager", [](CreativeManager& self, Node& node) {
        self.xIconCreative = XIconCreative::Build(node);

        Node& layer = kit::LayerRoot(kit::Layer::HudEffects);
        const kit::Widget overlay = kit::Group(layer, "CreativeOverlay").Fill();
        self.overlay = overlay;
        const kit::Widget column = kit::Column(overlay, 24).Pivot(ui::Top).At(ui::TopRight, PanelButtonsAt);
        // Made without the panelButton helper, which keeps it out of settingButtons: it has to
        // stay visible when a panel opens and the other buttons are hidden.
        self.extBtn = kit::RoundButton(column, "extBtn", "close", kit::Danger, PanelButtonSize);
        const auto panelButton = [&](const char* name, const char* emoji, Color color) {
            const kit::Widget button = kit::RoundButton(column, name, emoji, color, PanelButtonSize);
            self.settingButtons.push_back(button);
            return button;
        };
        self.cameraSettingsBtn = panelButton("cameraSettingsBtn", "🎥", kit::Neutral);
        self.colorSettingsBtn = panelButton("colorSettingsBtn", "🎨", kit::Accent);
        self.gameSettingsBtn = panelButton("gameSettingsBtn", "🎮", kit::Go);
        self.ropeSettingsBtn = panelButton("ropeSettingsBtn", "🧶", kit::Orange);
        self.specialLevelsBtn = panelButton("specialLevelsBtn", "⭐", kit::Frame);

        self.creativeCameraSettings = CreativeCameraSettings::Build(overlay);
        self.creativeColorSettings = CreativeColorSettings::Build(overlay);
        self.creativeGameSettings = CreativeGameSettings::Build(overlay);
        self.creativeRopeSettings = CreativeRopeSettings::Build(overlay);
        self.creativeSpecialLevels = CreativeSpecialLevels::Build(overlay);
        // The order must match the manager's Panel enum, which indexes this list. A new panel
        // needs its entry at the same place in both.
        self.settings = {self.creativeCameraSettings->node, self.creativeColorSettings->node,
                         self.creativeGameSettings->node, self.creativeRopeSettings->node,
                         self.creativeSpecialLevels->node};
        // The exit button stays above the panels.
        column->SetAsLastSibling();
        // The list holds the root of the Hud layer alone. The overlay hangs on HudEffects and is
        // not in it.
        self.creativeGameSettings->uiObjects = {kit::LayerRoot(kit::Layer::Hud)};

        // The column is placed by its top edge at -300, so half a button is taken off here: -300 -
        // 68 = -368, the middle of the exit button. The two therefore share one spot, and one is
        // shown while the other is hidden. It starts hidden because the overlay starts shown.
        self.footageBtn = kit::RoundButton(layer, "footageBtn", "🎬", kit::Frame, PanelButtonSize)
                              .At(ui::TopRight, {PanelButtonsAt.x, PanelButtonsAt.y - PanelButtonSize / 2})
                              .OnClick(node,
                                       [] {
                                           if (const auto screens = UserInterface::Instance())
                                               screens->OpenCreativeManager();
                                       })
                              .Hidden();
    });
}

}  // namespace vintral
