#pragma once

#include "game/offers/screens/OfferPopUp.h"

namespace vintral {

/// The scheduled offer's popup.
class ScheduledOfferPopUp final : public OfferPopUp {
public:
    /// A purchase has closed the popup; the manager chooses what comes next.
    static inline Event<> OnCloseAfterBuy;

    static Ref<ScheduledOfferPopUp> Build(Node& parent);

private:
    void OnStart() override;
    const OfferShelf* Shelf() const override;
    std::string CountdownText() override;
    std::string_view AnalyticsType() const override { return "scheduledOffer_popUp"; }
    void MarkSeen() override;
    void BuyProduct() override;
};

}  // namespace vintral
