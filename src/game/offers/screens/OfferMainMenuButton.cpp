/*
 * Gives the offer buttons their common look and motion. A derived button builds the face, wires it
 * to its popup, and then feeds in the theme and the timer text. Once the opening animation is
 * complete the icon shines and shakes in an endless loop, until the button is disabled.
 */
#include "game/offers/screens/OfferMainMenuButton.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/offers/common/OfferTheme.h"
#include "game/offers/screens/OfferPopUp.h"
#include "game/offers/screens/OfferShelf.h"

namespace vintral {
namespace {

constexpr float ShakeWait = 2;
constexpr float ShakeSeconds = 1;
constexpr float ShakeDegrees = 12;
constexpr float IconSize = 120;

}  // namespace

kit::Widget OfferMainMenuButton::BuildButtonFace(Node& parent, std::string name) {
    return BuildFace(parent, std::move(name), "gift", "", kit::Accent);
}

void OfferMainMenuButton::Wire(const kit::Widget& face, Ref<OfferPopUp> popup) {
    _popup = std::move(popup);
    iconBackground = face;
    icon = face["icon"];
    // The caption serves twice: as the node to recolour and as the text that shows the time.
    labelBackground = face["caption"];
    timerText = face["caption"];
    _shinyIcon = icon->Add<ui::Shine>();
    // The shine plays once per call, because the sequence in ShakeIcon sets its rhythm.
    _shinyIcon->loop = false;
    face.OnClick(*this, &OfferMainMenuButton::OpenPopUp);
}

void OfferMainMenuButton::SetTheme(const OfferShelf* shelf) {
    const OfferThemeSo* theme = nullptr;
    bool isRequestedTheme = false;
    if (!shelf || !shelf->GetCurrentOfferThemeVisuals(theme, isRequestedTheme)) return;
    // Derived buttons may call this at each state change; an unchanged theme skips the
    // recolouring.
    if (_currentTheme == shelf->CurrentOfferTheme()) return;
    _currentTheme = shelf->CurrentOfferTheme();
    if (iconBackground) kit::Recolor(iconBackground, theme->mainBtnIconBackground);
    if (labelBackground) kit::Recolor(labelBackground, theme->mainBtnLabelBackground);
    if (icon) {
        const kit::Picture picture(theme->mainBtnIcon);
        icon->Get<ui::Image>()->sprite = picture.sprite;
    }
}

void OfferMainMenuButton::SetTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void OfferMainMenuButton::OpenPopUp() {
    // A tap while the popup is open does nothing, so it is not opened twice.
    if (_popup && !_popup->IsOpen()) _popup->Open();
}

void OfferMainMenuButton::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    ShakeIcon();
}

void OfferMainMenuButton::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    // Disabled only when closing is complete, so that the closing animation can be seen to its
    // end.
    SetEnabled(false);
}

void OfferMainMenuButton::OnDisable() {
    // The sequence loops forever and would not end by itself; the next completed opening starts it
    // again.
    _shakeTween.Kill();
    if (_shinyIcon) _shinyIcon->Stop();
}

void OfferMainMenuButton::ShakeIcon() {
    _shakeTween.Kill();
    // One round lasts five seconds: two of waiting, the shine, two more of waiting, then a shake
    // of one second.
    _shakeTween = tween::Sequence(this)
                      .AppendInterval(ShakeWait)
                      .AppendCallback([this] { _shinyIcon->Play(); })
                      .AppendInterval(ShakeWait)
                      .Append(tween::ShakeRotation(icon, ShakeSeconds, {0, 0, ShakeDegrees}).Eased(Ease::Linear))
                      .Loops(Forever);
}

}  // namespace vintral
