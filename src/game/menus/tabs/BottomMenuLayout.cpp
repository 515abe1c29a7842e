/*
 * Builds the tab bar's node tree and connects it to BottomMenu's press handlers. Build lays out
 * the band, fills a row with five buttons and makes the albums button a landing place for the
 * collection packs. It then puts the settings page, the closed league page and the features' pages
 * on the pages layer. Home starts as the active tab, in step with the default of `_homeIsOpen`.
 */
#include "game/kit/Kit.h"
#include "game/menus/tabs/BottomBtn.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/tabs/TabPage.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/popups/general/SettingsPanel.h"

namespace vintral {
namespace {

kit::Widget Band(Node& parent) {
    const kit::Widget bar = kit::Group(parent, "bar").Dock(ui::Bottom, BottomMenu::Height);
    // Parks the bar 450 below its docked place. Being 230 high, it is out of sight until it is
    // moved up.
    ui::RectOf(bar).SetAnchoredY(-450);
    // It reaches under the screen, for when it overshoots on its way in.
    const Ref<ui::Shape> cloth = kit::Background(bar, kit::Shade(kit::Frame, 0.08f)).Fill({-40, 0, -40, -120});
    cloth->style.top = kit::Frame;
    cloth->style.fill = kit::Shade(kit::Frame, 0.3f);
    cloth->style.shadowColor = kit::Dimming.WithAlpha(0.25f);
    cloth->style.shadowOffset = {0, 8};
    // With 16 left free above and 230 - 21 = 209 below, the seam is a strip 5 high.
    kit::Seam(bar, 0, colors::White.WithAlpha(0.5f)).Fill({8, 16, 0, BottomMenu::Height - 21});
    return bar;
}

}  // namespace

Ref<BottomMenu> BottomMenu::Build(Node& parent) {
    return Assemble<BottomMenu>(parent, "BottomMenu", [](BottomMenu& self, Node& root) {
        self.bottomMenuRectTransform = Band(root);
        const kit::Widget row = kit::Row(self.bottomMenuRectTransform, 0).Fill({8, 0});
        const auto tab = [&](const char* name, const char* icon, const char* label, void (BottomMenu::*press)()) {
            // The last argument is true for the home tab alone.
            const Ref<BottomBtn> button = BottomBtn::Build(row, name, icon, label, press == &BottomMenu::HomePressed);
            kit::Widget(button).OnClick(self, press);
            return button;
        };
        // The order of these calls is the order in the row, which puts Home third of five.
        self.shopBtn = tab("shopBtn", "shop", "Shop", &BottomMenu::ShopPressedForBottomBtn);
        self.leaderboardBtn = tab("leaderboardBtn", "trophy", "League", &BottomMenu::LeaderboardPressed);
        self.homeBtn = self._activeBtn = tab("homeBtn", "home", "Home", &BottomMenu::HomePressed);
        self.collectionsBtn = tab("collectionsBtn", "cards", "Albums", &BottomMenu::CollectionsPressed);
        self.settingsBtn = tab("settingsBtn", "gear", "Settings", &BottomMenu::SettingsPressed);
        AddGoodTargets(self.collectionsBtn->button, TargetRegistryEnvironmentType::Home, GoodType::CollectionPack1,
                       GoodType::CollectionPack6);

        Node& pages = kit::LayerRoot(kit::Layer::Pages);
        self.settingsPanel = SettingsPanel::Build(pages);
        self._leagueClosedPage =
            BuildClosedPage(pages, "League", kit::Neutral, "trophy", "We are still knitting the leagues.");
        // Runs after the assignments above, so a feature gets a bar whose buttons, settings panel
        // and closed page are set.
        TabPagesBuilt.Run(self, pages);
        // The collections page hides the bars that prizes fly to.
        AddDefaultTarget(self.homeBtn->button, TargetRegistryEnvironmentType::Collection);
    });
}

}  // namespace vintral
