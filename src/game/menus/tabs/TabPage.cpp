/*
 * Builds the shared look of a tab's page, and a complete page for a tab that is still closed.
 * BuildClosedPage passes its group through BuildTabPage, so the page it returns is inactive until
 * someone activates it.
 */
#include "game/menus/tabs/TabPage.h"

#include "game/kit/Kit.h"
#include "game/menus/home/SettingsMainMenuButtonController.h"

namespace vintral {

void BuildTabPage(NodeArg root, std::string title, Color color) {
    kit::Background(kit::Widget(root).Hidden(), color.Lighter(0.15f));
    kit::Ribbon(root, std::move(title), kit::Frame, {720, 180}).At(ui::Top, {0, -200});
}

Node& BuildClosedPage(Node& parent, std::string title, Color color, kit::Picture icon, std::string explanation) {
    const kit::Widget page = kit::Group(parent, "closedPage");
    BuildTabPage(page, std::move(title), color);
    SettingsMainMenuButtonController::Build(page);

    const kit::Widget panel = kit::Panel(page, {kit::PopupWidth, 1240}).At(0, 80);
    kit::Rays(panel, 820).At(0, 190);
    // The lock is a child of the big icon, so its offset counts from that icon's corner and not
    // from the panel's.
    kit::Icon(kit::Icon(panel, icon, 500).At(0, 190), "lock", 200).At(ui::BottomRight, {-50, 70});
    kit::Heading(panel, "Coming Soon", 104).At(0, -270);
    kit::Label(panel, std::move(explanation)).Width(kit::PopupInnerWidth).At(0, -410);
    return page;
}

}  // namespace vintral
