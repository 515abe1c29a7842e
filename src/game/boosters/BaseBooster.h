#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/IBooster.h"

namespace engine::ui {
class Button;
class Graphic;
class Particles;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class ArrowForLastSlot;
class BoosterBuyAnimateIcon;
class BoosterUnlockParent;

/// A counted booster's button on the bar: its uses, its lock, its badges, and the rule for a tap on it.
/// It is inactive until the bar first opens, and takes grants all the same.
class BaseBooster : public Component, public IBooster {
public:
    bool CanUseBooster() const override;
    void ConsumeUse() override;
    void AddUses(int amount, const std::string& source) override;
    void SaveData() override;
    void LoadData() override;
    int GetBoosterID() const override { return boosterID; }

    /// Activates the booster, or cancels it when it is the active one.
    virtual void OnTap();
    /// Whether there is a use at hand. Offers the buy popup when there is none.
    bool UseControl();
    void SetAmount();
    void SetUnlock();
    static int GetBoosterUnlockPref(int boosterID);
    /// Notes that its unlock has been shown.
    static void SetBoosterUnlockPref(int boosterID);
    void ResetCurrentUses();
    void SendBoosterTransactionEvent(int amount, const std::string& source) const;

    int CurrentUses() const { return currentUses; }
    int GetBoosterPrice() const { return _boosterPrice; }
    bool GetIsTapped() const { return _isTapped; }
    void SetIsTapped(bool isTapped) { _isTapped = isTapped; }

    // The button's movements.

    void Open();
    void Close();
    void SetBtnInteractable(bool interactable);
    /// Flies `count` icons into the button, or as many as it has.
    void StartBuyBoosterAnimate(int count);
    /// Lifts the lock.
    void ClaimTimeForTutorial();
    void OpenOrCloseGreenOutline(bool isOpen);
    void CloseGreenOutline();
    void CloseGreenOutlineInvoke();
    void RedCounterScaleEffect();
    void PlayParticleImage();
    void DecreaseParticleImageIndex();
    void OpenArrowForLastSlot();
    void StopArrowForLastSlot();

    int currentUses = BoosterKind::StartingUses;
    const int boosterID;
    Ref<ui::RectTransform> redCounterRect;
    Ref<ui::Text> amountText;
    Ref<ui::Button> boosterButton;
    Ref<ui::RectTransform> rectTransform;
    /// Hidden and shown, without and with the rainbow yarn's meter on the bar.
    Vec2 defaultInitialRectPosition;
    Vec2 rainbowYarnModeInitialRectPosition;
    Vec2 defaultTargetRectPosition;
    Vec2 rainbowYarnModeTargetRectPosition;
    std::string boosterInfo;
    float boosterInfoTxtSize = 0;
    std::string headerTxt;
    Sprite icon;
    std::vector<Ref<BoosterBuyAnimateIcon>> boosterBuyAnimateIcons;
    Ref<ui::Button> plusBtn;
    Ref<BoosterUnlockParent> boosterUnlockParent;
    Ref<ui::Graphic> greenOutlineImg;
    Ref<Node> freeBadge;
    std::vector<Ref<ui::Particles>> particleImages;
    Ref<ArrowForLastSlot> arrowForLastSlot;

protected:
    explicit BaseBooster(int id) : boosterID(id) {}

    /// Taps are ignored meanwhile.
    static bool IsRainbowYarnAtWork();
    /// Cancels the booster whose info panel is open, unless that is this one.
    void CancelOtherBooster() const;
    /// Locks every button but the one at `withoutBtnIndex`, and lifts this booster's padlock.
    void BeginTutorial(int withoutBtnIndex);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFreeBoosterSnapshotRefreshed() { SetAmount(); }
    void TakePositions();
    bool HasFreeUse() const;

    int _boosterUnlockLevel = 0;
    int _boosterPrice = 0;
    Vec2 _currentInitialRectPosition;
    Vec2 _currentTargetRectPosition;
    bool _isTapped = false;
    Tween _slideTween;
    Tween _redCounterTween;
    Tween _greenOutlineTween;
    int _particleImageIndex = 0;
    bool _isOpenArrowForLastSlot = false;
};

}  // namespace vintral
