/*
 * Shows a locked feature's button while LockedUntilLevel gives a level. InitUI stores that answer
 * for the base class, whose Open and Close read it through IsUIActive, so it has to run before the
 * menu opens and again when the answer changes.
 */
#include "game/menus/columns/LockedColumnButton.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Text.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/kit/Kit.h"

namespace vintral {

void LockedColumnButton::InitUI() {
    const std::optional<int> level = LockedUntilLevel();
    _isUIActive = level.has_value();
    SetEnabled(_isUIActive);
    if (_isUIActive && lockedText) lockedText->SetText(fmt::format("Lvl {}", *level));
}

void LockedColumnButton::OnSelfBtnClicked() {
    const std::optional<int> level = LockedUntilLevel();
    // The level is asked for afresh, as it may have gone since InitUI; then the tap does nothing.
    if (!level) return;
    UIToast::ShowIfIdle(node, ToastText(*level),
                        {.StartOffset = {0, 0},
                         .Rise = 140,
                         .FadeIn = 0.2f,
                         .RiseDuration = 1,
                         .FadeOut = 0.4f,
                         .FontSize = 34,
                         .TextColor = colors::White});
}

kit::Widget BuildLockedColumnFace(Node& parent, std::string name, const kit::Picture& icon) {
    const kit::Widget face = MainMenuColumnButtonBase::BuildFace(parent, std::move(name), icon, {}, kit::Disabled);
    // Relies on BuildFace naming the picture "icon".
    face["icon"]->Add<ui::GreyFilter>().amount = 0.7f;
    kit::Icon(face, "lock", 68).At(ui::TopRight, {-20, -24});
    return face;
}

}  // namespace vintral
