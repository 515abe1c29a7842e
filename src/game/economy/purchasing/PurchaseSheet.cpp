/*
 * Slides the confirmation sheet in from below the screen and out again, filling it with the
 * product before it appears.
 */
#include "game/economy/purchasing/PurchaseSheet.h"

#include "services/appstore/IAppStore.h"

namespace vintral {
namespace {

constexpr float SlideSeconds = 0.25f;
/// Its lower corners stay off the screen.
constexpr float OpenY = -100;

}  // namespace

void PurchaseSheet::Open(const appstore::Product& product) {
    titleText->SetText(product.title);
    priceText->SetText(product.priceText);
    canvasGroup->interactable = true;
    node.SetActive(true);
    // The pivot is the lower edge, so a sheet 1080 high starts at -1080 and rises to -100.
    sheet->SetAnchoredY(-sheet->Height());
    _slide.Kill();
    _slide = tween::AnchoredY(sheet, OpenY, SlideSeconds).Eased(Ease::OutCubic).Unscaled();
}

void PurchaseSheet::Close() {
    // Stops the buttons at once, before the slide ends.
    canvasGroup->interactable = false;
    _slide.Kill();
    _slide = tween::AnchoredY(sheet, -sheet->Height(), SlideSeconds).Eased(Ease::InCubic).Unscaled();
    _slide.OnComplete([this] { node.SetActive(false); });
}

}  // namespace vintral
