#pragma once

#include "game/offers/screens/OfferMainMenuButton.h"

namespace vintral {

class TimedOfferSystemPopUp;

/// The timed offer's button on the home screen, shown while an offer runs.
class TimedOfferMainMenuButton final : public OfferMainMenuButton {
public:
    static Ref<TimedOfferMainMenuButton> Build(Node& parent, Ref<TimedOfferSystemPopUp> popup);

    Ref<TimedOfferSystemPopUp> TimedOfferPopup() const { return timedOfferSystemPopUp; }
    void Open() override;
    void InitUI();
    void UpdateLabelText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void InitAndOpen();

    Ref<TimedOfferSystemPopUp> timedOfferSystemPopUp;
};

}  // namespace vintral
