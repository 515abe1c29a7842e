#pragma once

#include <optional>

#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/offers/common/Offer.h"

namespace engine::ui {
class Shine;
class Text;
}  // namespace engine::ui

namespace vintral {

class OfferPopUp;
class OfferShelf;

/// An offer's button in the right column of the home screen: the theme's icon with the time left under it. The
/// scheduled and the timed offer each derive their own.
class OfferMainMenuButton : public MainMenuColumnButtonBase {
public:
    bool IsUIActive() const override { return _isUIActive; }
    void OpenPopUp();
    void SetTimerText(const std::string& text);

protected:
    /// The usual face; the popup is what a tap opens.
    static kit::Widget BuildButtonFace(Node& parent, std::string name);
    void Wire(const kit::Widget& face, Ref<OfferPopUp> popup);
    /// The current offer's theme, when the manager has one and it has changed.
    void SetTheme(const OfferShelf* shelf);
    void OnOpenComplete() override;
    void OnCloseComplete() override;
    void OnDisable() override;
    void ShakeIcon();

    Ref<OfferPopUp> _popup;
    Ref<Node> iconBackground;
    Ref<Node> icon;
    Ref<Node> labelBackground;
    Ref<ui::Text> timerText;
    Ref<ui::Shine> _shinyIcon;
    Tween _shakeTween;
    std::optional<Offer::Theme> _currentTheme;
    bool _isUIActive = false;
};

}  // namespace vintral
