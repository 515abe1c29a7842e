#pragma once

#include <functional>

#include "game/menus/fail/FailPanelStand.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class ButtonQuestMultiplierBarLooper;

/// The quest's warning inside the popups that lead out of a lost level: the multiplier held now, dropping to the
/// first step over and over. In the out-of-space popup it comes before the life panel; in the give-up popup its
/// button leaves the level and its exit stays in it.
class ButtonQuestFailPanel final : public Component {
public:
    static Ref<ButtonQuestFailPanel> Build(Node& parent);

    void ButtonQuestContinueBtnPressed();
    void ExitPressedButtonQuest();

    Ref<ButtonQuestMultiplierBarLooper> buttonQuestMultiplierBarLooper;
    Ref<ui::Text> buttonQuestContinueBtnText;
    Ref<Node> continueButton;

private:
    bool ShowIn(Node& host, const std::function<void()>& next);
    void Leave(bool goOn);

    FailPanelStand _stand;
    /// Keeps the button off the words; without the button, the panel ends under them.
    Ref<Node> _continueSpace;
};

/// With unlimited lives, giving up a level while the multiplier is above its first step asks first.
class ButtonQuestInGameFailPopUp final : public PopUpBase {
public:
    static Ref<ButtonQuestInGameFailPopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    void SetRetryTxt(bool isRetry);
    void ButtonQuestContinueBtnPressed();
    void ExtBtnPressed();

    Ref<Node> buttonQuestPanel;
    Ref<ui::Text> buttonQuestContinueBtnText;
    Ref<ButtonQuestMultiplierBarLooper> buttonQuestMultiplierBarLooper;
};

/// Whether leaving the level now costs the quest's multiplier: the quest shows and is not complete, and the
/// multiplier stands above its first step, or, while the elimination race runs, on its top step.
bool ShouldShowButtonQuestFailPopup();

}  // namespace vintral
