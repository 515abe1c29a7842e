#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

/// The menu of a level in play: the options, help, and the way out.
class PausePopUp final : public PopUpBase {
public:
    static Ref<PausePopUp> Build(Node& parent);

    void Open() override;

private:
    void ExitPressed() { Close(); }
    void ContinueGame() { Close(); }
    void Quit();
    void OpenAreYouSurePopUp();
    void PrivacyBtnPressed();
    void SupportBtnPressed();

    Ref<Node> supportButton;
};

}  // namespace vintral
