#pragma once

#include "game/daily/screens/DailyPanelMotion.h"

namespace vintral {

class GameLoading;
class SettingsIconBtn;

namespace DailyPuzzleSystem {
class DailyTouchManager;
}

/// The daily board's pause: the sound, music and vibration toggles, privacy and support, and the way out.
class DailyPuzzlePausePopUp final : public Component {
public:
    static Ref<DailyPuzzlePausePopUp> Build(Node& parent);

    virtual void Open();
    void Close();
    void ExitPressed() { Close(); }
    void ContinueGame() { Close(); }
    void Continue() { Close(); }
    void PrivacyBtnPressed();
    void SupportBtnPressed();
    /// The game's question before a level is left, in its words for going home; going quits, and its exit gives the
    /// board back.
    void OpenAreYouSurePopUp();
    void Quit();
    void ReloadScene();
    void LoadReturnScene();
    void Control();
    bool IsOpen() const { return _isOpen; }

    DailyPuzzleSystem::DailyPanelMotion motion;
    std::vector<Ref<SettingsIconBtn>> settingsIconBtns;
    Ref<Node> privacyButton;
    Ref<Node> supportButton;
    std::string returnSceneName;
    Ref<GameLoading> gameLoading;
    Ref<DailyPuzzleSystem::DailyTouchManager> dailyTouchManager;

private:
    void OnStart() override;
    /// The Quit button: the pause makes way for the question, and the board takes no taps meanwhile.
    void AskBeforeQuitting();
    void SetBoardTouch(bool isEnabled) const;
    Ref<DailyPuzzleSystem::DailyTouchManager> TouchManagerRef() const;

    bool _isOpen = false;
};

}  // namespace vintral
