#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class RescueCardSlider;

/// Offers lives: all of them for coins, or one for an advert. Opened on the way to a retry, it sends the player back
/// to where they came from once they have answered.
class OutOfLivesPopUp final : public PopUpBase {
public:
    enum class OpenedInLocation { None, MainMenu, OnRetry, OnFail };

    static Ref<OutOfLivesPopUp> Build(Node& parent);

    void Open() override;
    void OpenForRetry(bool fromFailPopUp);
    void Close() override;
    /// An offer card's purchase has been granted; it includes a refill.
    void BundleBought() { Answer(ResponseState::Refill); }
    /// A card's dot, or the popup manager, turns the slider to that card.
    void PressBundleOfferBtn();
    void PressBattlePassOfferBtn();
    /// The pass's offer has ended: its card goes, and the bundle's comes into view.
    void ExpiredBattlePassOffer();

    Ref<ui::Text> headerTxt;
    Ref<ui::Text> timerTxt;
    OpenedInLocation OpenedIn = OpenedInLocation::None;

private:
    enum class ResponseState { None, WaitingResponse, Exit, Refill, InShop };

    void ShowLives(int count);
    void SetupOffersView();
    void OpenOffers();
    void RefillBtnPressed();
    void RwBtnPressed();
    void OnAdFinished(bool isRewarded);
    void ExitPressed() { Answer(ResponseState::Exit); }
    void Answer(ResponseState response);
    void GoShop();
    void OnShopClosed();
    Routine WaitForResponse();

    Ref<ui::Button> rwBtn;
    Ref<Node> heartIcon;
    Ref<Node> countdown;
    Ref<ui::Text> heartTxt;
    Ref<ui::Text> priceTxt;
    Ref<ui::Text> toBeAddedLivesTxt;
    Ref<RescueCardSlider> rescueCards;

    int _priceValue = 0;
    ResponseState _userResponse = ResponseState::None;
};

}  // namespace vintral
