#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Says how a purchase ended. Unlike other popups it is not counted as open.
class PurchaseStatePanel final : public PopUpBase {
public:
    static Ref<PurchaseStatePanel> Build(Node& parent);

    void SetState(bool isSuccess);
    void Open() override;
    void Close() override;
    void ExtPressed() { Close(); }

    Event<> OnOpened;
    /// Once it has faded away.
    Event<> OnClosed;

private:
    Ref<ui::Text> purchaseStateText;
    Ref<ui::Text> purchaseStateHeaderText;
    Ref<Node> iconSuccess;
    Ref<Node> iconFailure;
};

}  // namespace vintral
