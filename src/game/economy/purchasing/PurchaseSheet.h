#pragma once

#include "game/kit/Ui.h"

namespace appstore {
class LocalAppStore;
struct Product;
}  // namespace appstore

namespace vintral {

/// Where the local app store asks the player to confirm a purchase. A real store would bring its own.
class PurchaseSheet final : public Component {
public:
    static Ref<PurchaseSheet> Build(Node& parent, appstore::LocalAppStore& store);

private:
    void Open(const appstore::Product& product);
    void Close();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::RectTransform> sheet;
    Ref<ui::Text> titleText;
    Ref<ui::Text> priceText;
    Tween _slide;
};

}  // namespace vintral
