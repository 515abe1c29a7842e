#pragma once

#include "game/popups/framework/PopUpBase.h"
#include "game/profile/records/NameInputPlayerData.h"

namespace engine::ui {
class Button;
class Text;
class TextField;
}  // namespace engine::ui

namespace vintral {

class EditProfilePopup;
class ProfileLoading;

/// Where the player types a profile name. It cleans the name, checks its length and saves it through the profile,
/// waiting for the backend; a failure keeps the old name and says why. One is reused for every opening.
class NameInputPopup final : public PopUpBase {
public:
    static Ref<NameInputPopup> Build(Node& parent);

    /// Asked by the game: it counts as a forced showing, with no edit popup to return to.
    void OpenInvoluntary() { Open(true); }
    /// Asked from the edit popup, which it opens again when it closes.
    void OpenFromEditPopUp(EditProfilePopup& editProfilePopup);
    void Close() override;

    /// Trimmed at both ends, in composed form.
    static std::string CleanName(std::string_view typed);

private:
    void OnCreate() override;
    void Open(bool involuntaryShow);
    void Prepare();
    void OnTextChanged(const std::string& text);
    void OnSaveClicked();
    void SaveCycle();
    /// This opening, and not a later one, is on the screen.
    bool IsStillOpen(int opening) const;
    void OnSaved(const std::string& name, const Ref<EditProfilePopup>& caller, int opening);
    void OnFailed(const std::string& failReason, bool canClose, int opening);
    void FailureStep(const std::string& failReason);
    /// The profile's name in the field, with nothing to save.
    void ShowCurrentName();
    void FocusAndSelectAll();
    void ShowCaret(bool shown);
    static std::string CurrentUsername();

    Ref<ui::Text> titleText;
    Ref<ui::TextField> inputField;
    Ref<ui::Button> saveButton;
    Ref<ui::Text> errorText;
    Ref<ProfileLoading> loadingIndicator;

    int _minNameLength = 3;
    int _maxNameLength = 20;
    NameInputPlayerData _playerData;
    bool _hasChange = false;
    Ref<EditProfilePopup> _callerEditProfilePopup;
    /// Counts the openings, so that a save's answer that comes after its opening was closed leaves a later one be.
    int _opening = 0;
    /// The caret goes while the field is empty.
    float _originalCaretWidth = 1;
};

}  // namespace vintral
