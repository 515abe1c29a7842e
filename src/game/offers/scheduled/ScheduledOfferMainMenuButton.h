#pragma once

#include "game/offers/screens/OfferMainMenuButton.h"

namespace vintral {

class ScheduledOfferPopUp;

/// The scheduled offer's button on the home screen, shown while the manager has an offer in an Active window.
class ScheduledOfferMainMenuButton final : public OfferMainMenuButton {
public:
    static Ref<ScheduledOfferMainMenuButton> Build(Node& parent, Ref<ScheduledOfferPopUp> popup);

    Ref<ScheduledOfferPopUp> ScheduledOfferPopup() const { return scheduledOfferPopUp; }
    void Open() override;
    void TryActivateUI();
    void UpdateLabelText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void InitController();

    Ref<ScheduledOfferPopUp> scheduledOfferPopUp;
    bool _hasController = false;
};

}  // namespace vintral
