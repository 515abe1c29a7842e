#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/foundation/Singleton.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class AreYouSurePopUp;
class BaseBooster;
class BoosterUnlockPopUp;
class BuyBoosterPopUp;
class DifficultyLevelPopUp;
class DifficultyUiContent;
class EventsInGameFailPopup;
class NewMechanicPopUp;
class NoAdsPopUp;
class OutOfLivesPopUp;
class OutOfSpacePopUp;
class PausePopUp;
class PopUpBase;
class PreGamePopUp;
class PurchaseStatePanel;
class SettingsPopUp;
class WaitingCircle;

/// Opens the game's popups, and keeps the board's input off from the first of them until the last has gone.
class PopUpManager final : public Singleton<PopUpManager> {
public:
    static Ref<PopUpManager> Build(Node& parent);

    /// Whether a retry or a fail with no life first offers the out-of-lives popup.
    static bool ShowRefillOnRetryAndFail();

    // The shared black screen. It only stops taps: each popup brings its own dimming.

    void OpenBlackScreenWithAlphaValue(float alphaValue);
    /// Gives the board its input back afterwards, unless something else holds it.
    void CloseBlackScreen();
    void CloseBlackScreenWithoutSetTouchHandler();
    /// Leaves it in place, and the board's input as it is.
    void CloseBlackScreenWithDuration(float duration);
    /// How a feature opens its own popups, which it builds and keeps in its own folder.
    void OpenWithBlackScreen(PopUpBase& popup);
    /// Gives the board its input back, unless a popup, the shop, the main menu or the magic needle still holds it.
    void ReleaseBoardInput() const;

    void IncreaseActiveOpenPopUpCount() { ++_activeOpenPopUpCount; }
    void DecreaseActiveOpenPopUpCount() { SetActiveOpenPopUpCount(_activeOpenPopUpCount - 1); }
    int GetActiveOpenPopUpCount() const { return _activeOpenPopUpCount; }
    void SetActiveOpenPopUpCount(int count) { _activeOpenPopUpCount = std::max(count, 0); }
    /// Set while a popup of a level's start is up.
    void SetIngameStartPopUpState(bool state) { _inGameStartPopUpState = state; }
    bool GetIngamePopUpState() const { return _inGameStartPopUpState; }

    // The general popups.

    void OpenOrCloseSettingsPopUp(bool isOpen);
    void OpenOrClosePausePopUp(bool isOpen);
    void OpenOrClosePreGamePopUp(bool isOpen);
    void OpenOrCloseNoAdsPopUp(bool isOpen, bool inGameControl);
    void OpenDifficultyLevelPopUp(int index, Ref<DifficultyUiContent> difficultyUiContent);
    void OpenDifficultyIconOnly(int index, Ref<DifficultyUiContent> difficultyUiContent);
    void OpenNewMechanicPopUpControl();
    void OpenBoosterUnlockPopUpControl();
    void OpenBuyBoosterPopUp(std::string headerText, std::string descText, Sprite icon, Ref<BaseBooster> booster);
    void CloseBuyBoosterPopUp();
    void OpenOutOfLivesPopUp(std::string headerText, bool retryOutOfLives, bool fromFailPopUp);
    void SetAnotherTimerText(std::string timerText);
    void PressOutOfLivesPopUpOffer(bool isBundleOffer);
    void OpenFakePopUpsForLagManager();
    void CloseFakePopUpsForLagManager();
    Ref<NewMechanicPopUp> GetNewMechanicPopUp() const { return newMechanicPopUp; }

    // Failing and giving up.

    void OpenOutOfSpacePopUp();
    void BuySpecialOfferForOutOfSpacePopUp();
    void BuyBattlePassOfferOutOfSpacePopUp();
    void PressOutOfSpacePopUpOffer(bool isSpecialOffer);
    void ExpiredBattlePassOffer();
    void OpenAreYouSurePopUp(bool isRetry);
    /// Leaves the level with no life spent, after the warning of a live event that it would set back.
    void OpenUnlimitedFailFlow(bool isRetry);
    void CloseAreYouSurePopUp();
    Ref<OutOfSpacePopUp> GetOutOfSpacePopUp() const { return outOfSpacePopUp; }

    // Purchases, adverts and the store.

    void OpeOrCloseWaitingCircle(bool isOpen);
    void OpenPurchaseStatePopUp(bool isSuccess);
    Ref<Node> WaitingCircleTransform() const;
    /// The game says nothing when no advert is ready.
    void OpenAdsNotReadyPopUp() {}
    /// At most once for a saved game.
    void OpenRateUs();

    Ref<ui::Image> blackScreen;
    // Each is set by the Install function of the feature that it belongs to.
    Ref<SettingsPopUp> settingsPopUp;
    Ref<PausePopUp> pausePopUp;
    Ref<PreGamePopUp> preGamePopUp;
    Ref<NewMechanicPopUp> newMechanicPopUp;
    Ref<NoAdsPopUp> noAdsPopUp;
    Ref<DifficultyLevelPopUp> difficultyLevelPopUp;
    Ref<OutOfSpacePopUp> outOfSpacePopUp;
    Ref<AreYouSurePopUp> areYouSurePopUp;
    Ref<BuyBoosterPopUp> buyBoosterPopUp;
    Ref<OutOfLivesPopUp> outOfLivesPopUp;
    Ref<BoosterUnlockPopUp> boosterUnlockPopUp;
    Ref<WaitingCircle> waitingCircle;
    Ref<PurchaseStatePanel> purchaseStatePanel;
    Ref<EventsInGameFailPopup> evensInGameFailPopUp;

    /// Set while the out-of-lives popup shows the life timer.
    bool anotherTimerState = false;

private:
    void OnStart() override { LoadConfig(); }
    void LoadConfig();
    Tween FadeBlackScreenOut(float seconds);
    bool MayBoardTakeInput() const;

    bool _inGameStartPopUpState = false;
    Tween _blackScreenTween;
    int _activeOpenPopUpCount = 0;
};

}  // namespace vintral
