#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/boosters/BoosterKind.h"
#include "game/foundation/Singleton.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class BaseBooster;
class BoosterInfoPanel;
class IBooster;
class RainbowYarnBoosterInGameUi;
class RainbowYarnTutorial;

/// The booster bar of a level. It keeps the one active booster and counts the level's uses.
/// Its node covers the screen and is the parent of everything on the bar.
class BoosterManager final : public Singleton<BoosterManager> {
public:
    static constexpr int RainbowYarnTutorialJsonId = 110;
    /// For SetBoostersBtnInteractable: no button is spared.
    static constexpr int NoException = -1;

    static Ref<BoosterManager> Build(Node& parent);

    void ActivateBooster(BaseBooster& booster);
    /// Ends the active booster, if there is one, and with it a running tutorial.
    void DeactivateBooster(bool isConsumeUse);
    /// Cancels the active booster when it is that one.
    void DeactiveWithIdBoostersControl(int id);
    void ActivateTutorialBooster(IBooster& booster);
    void TutorialDeactiveControl();
    /// Sends "booster_used" and counts the use for this level.
    void ReportUse(int boosterID);
    void ResetBoosterUsedCount();

    /// The bar's three boosters by id, active or not.
    const std::vector<Ref<BaseBooster>>& GetActiveBoosters() const { return _currentBoosters; }
    BaseBooster& Booster(int boosterID) const;

    // The bar.

    void OpenCurrentBoosters();
    void CloseCurrentBoosters();
    /// The counted boosters alone; the rainbow yarn's meter stays as it is.
    void OpenOrCloseDefaultBoosters(bool isOpen);
    /// The button at `withoutBtnIndex` is left on.
    void SetBoostersBtnInteractable(bool isInteractable, int withoutBtnIndex = NoException);
    void OpenBoosterInfoPanel(const std::string& infoTxt, float txtSize, const std::string& headerTxt, Sprite icon);
    void CloseBoosterInfoPanel();
    void OpenOrCloseBlackFade(bool isOpen);
    void OpenOrCloseArrowForLastSlotEffect(bool isOpen, bool withHapticEffect);

    bool GetInfoPanelIsOpen() const { return _infoPanelIsOpen; }
    void SetInfoPanelIsOpen(bool isOpen) { _infoPanelIsOpen = isOpen; }
    /// False while a shuffle, a cut or a rainbow-yarn fill is changing the fabrics.
    bool GetShuffleAvailable() const { return _isShuffleBoosterAvailable; }
    void SetShuffleAvailable(bool isAvailable) { _isShuffleBoosterAvailable = isAvailable; }
    bool GetIsTutorialTime() const { return _isTutorialTime; }
    void SetIsTutorialTime(bool isTutorialTime) { _isTutorialTime = isTutorialTime; }

    // The rainbow yarn.

    void OnlyRainbowYarnBoosterOpen();
    void TappedRainbowYarnBooster();
    void RainbowYarnBoosterRemoteControl();
    /// The board does not count its taps for this, so nothing calls it: stopped at a set tap, the board could wait
    /// for a prompt that opens only at a later completed bobbin, or never.
    void RainbowYarnShowTutorialStart();
    void RainbowYarnShowTutorialOpenOrClose(bool isShow);
    void RainbowYarnLevelStartTutorial();
    void CloseRainbowYarnLevelStartTutorial();
    bool GetRainbowYarnActive() const { return _rainbowYarnIsActive; }
    void SetRainbowYarnBoosterActive(bool isActive) { _rainbowYarnIsActive = isActive; }
    Ref<RainbowYarnBoosterInGameUi> GetRainbowYarnBoosterInGameUi() const { return rainbowYarnBoosterInGameUi; }

    Ref<BoosterInfoPanel> boosterInfoPanel;
    Ref<ui::Image> blackFadeImage;
    Ref<RainbowYarnBoosterInGameUi> rainbowYarnBoosterInGameUi;
    Ref<RainbowYarnTutorial> rainbowYarnTutorial;
    int scissorsUsedCount = 0;
    int bobbinsUpUsedCount = 0;
    int shuffleUsedCount = 0;

private:
    void OnStart() override;
    void WatchRainbowYarn();
    void OpenOrCloseRainbowYarnMeter(bool isOpen);
    void FadeBlackIn(float seconds, Ease ease);
    void FadeBlackOut(float seconds, Ease ease);

    std::vector<Ref<BaseBooster>> _activeBoosts;
    std::vector<Ref<BaseBooster>> _currentBoosters;
    bool _isShuffleBoosterAvailable = true;
    bool _isTutorialTime = false;
    bool _rainbowYarnIsActive = false;
    bool _infoPanelIsOpen = false;
    Tween _blackFadeTween;
    bool _isOpenArrowForLastSlotEffect = false;
};

}  // namespace vintral
