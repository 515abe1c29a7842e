/*
 * Runs one popup through many openings: each one loads the saved record, resets the field and
 * waits for a change to the name. Saving goes from the button through SaveCycle to the profile,
 * and the answer comes back later to OnSaved or OnFailed. Since the player may have closed or
 * reopened the popup by then, each answer carries the number of the opening that sent it. Closing
 * hands control back to the edit popup, if that is where the player came from.
 */
#include "game/profile/names/NameInputPopup.h"

#include <fmt/format.h>

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/edit/EditProfilePopup.h"
#include "game/profile/names/NameInputRequestManager.h"

namespace vintral {

namespace {

constexpr float SaveTimeoutSeconds = 5;
constexpr std::string_view LoadFailure =
    "[NameInputPopUp] Failed to load playerData, falling down to default playerData: ";

UIToast::Config ToastConfig() {
    return {.StartOffset = {0, 0},
            .Rise = 180,
            .FadeIn = 0.2f,
            .RiseDuration = 1,
            .FadeOut = 0.6f,
            .FontSize = 60,
            .TextColor = colors::White};
}

}  // namespace

// Both the comparison with the old name and the saved text go through here. A name typed as "e"
// plus a combining accent therefore equals one with the single character "é", and spaces at the
// ends make no change.
std::string NameInputPopup::CleanName(std::string_view typed) {
    return engine::Unicode::ToFormC(engine::Unicode::Trim(typed));
}

std::string NameInputPopup::CurrentUsername() {
    const Ref<PlayerProfile> profile = PlayerProfile::Instance();
    return profile ? profile->Username : std::string();
}

void NameInputPopup::OpenFromEditPopUp(EditProfilePopup& editProfilePopup) {
    _callerEditProfilePopup = &editProfilePopup;
    Open(false);
}

void NameInputPopup::Open(bool involuntaryShow) {
    // A forced showing must not bring back an edit popup on closing.
    if (involuntaryShow) _callerEditProfilePopup = nullptr;
    // From here on, the answer to a save from an earlier opening fails IsStillOpen.
    ++_opening;
    _playerData = NameInputPlayerData::Load(LoadFailure);
    if (involuntaryShow) {
        // Counted and saved before the popup appears, so the showing uses up one of the allowed
        // requests even if the player closes it without saving.
        ++_playerData.forceShownCount;
        _playerData.Save();
    }
    Prepare();
    PopUpBase::Open();
    inputField->Focus();
    FocusAndSelectAll();
}

// Resets what the previous opening left behind. Handlers are removed before they are added,
// because the popup is reused and they would otherwise pile up, one more for each opening.
void NameInputPopup::Prepare() {
    if (const auto manager = NameInputRequestManager::Instance()) {
        manager->GetMinMaxCharLimits(_minNameLength, _maxNameLength);
    }
    inputField->characterLimit = _maxNameLength;
    inputField->onChanged.Unsubscribe(this);
    ShowCurrentName();
    errorText->node.SetActive(false);
    saveButton->onClick.Unsubscribe(this);
    saveButton->onClick.Subscribe(this, &NameInputPopup::OnSaveClicked);
    inputField->onChanged.Subscribe(this, &NameInputPopup::OnTextChanged);
}

void NameInputPopup::ShowCurrentName() {
    inputField->SetTextSilently(CurrentUsername());
    ShowCaret(!inputField->GetText().empty());
    saveButton->interactable = false;
    _hasChange = false;
}

void NameInputPopup::FocusAndSelectAll() {
    // The selection waits for a deferred call, and the popup may have been closed before it runs,
    // hence the check.
    CallAfter(0, [this] {
        if (!IsOpen()) return;
        inputField->Focus();
        inputField->SetCaret(static_cast<int>(inputField->GetText().size()));
        inputField->SelectAll();
    });
}

void NameInputPopup::OnCreate() {
    // At least 1, so that a caret laid out with no width can still be seen when ShowCaret restores
    // it.
    if (inputField->caret) _originalCaretWidth = std::max(ui::RectOf(*inputField->caret).Width(), 1.0f);
}

void NameInputPopup::ShowCaret(bool shown) {
    if (inputField->caret) ui::RectOf(*inputField->caret).SetWidth(shown ? _originalCaretWidth : 0);
}

void NameInputPopup::OnTextChanged(const std::string& text) {
    // Going back to the old name does not take the change away.
    if (CleanName(text) != CurrentUsername()) {
        // With "Anna" as the current name, typing "Anna " changes nothing, while "Annab" unlocks
        // the button. It stays unlocked if the player then deletes the "b".
        saveButton->interactable = true;
        _hasChange = true;
    }
    ShowCaret(!text.empty());
}

void NameInputPopup::OnSaveClicked() {
    if (!_hasChange) return Close();
    SaveCycle();
}

void NameInputPopup::SaveCycle() {
    loadingIndicator->Show();
    const std::string name = CleanName(inputField->GetText());
    // Counted in UTF-16 units, so "🧶a" has length 3: two for the emoji and one for the letter. It
    // passes a minimum of 3, while "Jo" with 2 does not. A name that is too short or too long
    // keeps the popup open for another try.
    const int length = engine::Unicode::Utf16Length(name);
    if (length < _minNameLength) {
        return OnFailed(fmt::format("Name must be at least {0} characters", _minNameLength), false, _opening);
    }
    if (length > _maxNameLength) {
        return OnFailed(fmt::format("Name must be at most {0} characters", _maxNameLength), false, _opening);
    }
    const Ref<PlayerProfile> profile = PlayerProfile::Instance();
    if (!profile) return OnFailed(std::string(PlayerProfile::CannotReach), true, _opening);
    // Keeps a second tap from sending the same save again.
    saveButton->interactable = false;
    // The close button still takes a tap while the backend is asked, and gives the edit popup back at once: the
    // answer reaches that edit popup all the same.
    const Ref<NameInputPopup> self = this;
    // The caller and the opening are captured now, because Close empties the caller and a new
    // opening raises the number before the answer may arrive.
    profile->TrySaveChanges(
        name, -1, -1, {}, SaveTimeoutSeconds,
        [self, name, caller = _callerEditProfilePopup, opening = _opening] {
            if (self) self->OnSaved(name, caller, opening);
        },
        [self, opening = _opening](const std::string& failReason, bool canClose) {
            if (self) self->OnFailed(failReason, canClose, opening);
        });
}

// If opening 1 sends a save, is closed, and the popup is opened again as 2, the answer still
// carries 1 and this is false although the popup is open.
bool NameInputPopup::IsStillOpen(int opening) const {
    return IsOpen() && opening == _opening;
}

void NameInputPopup::OnSaved(const std::string& name, const Ref<EditProfilePopup>& caller, int opening) {
    _playerData = NameInputPlayerData::Load(LoadFailure);
    // Recorded even if the popup has closed since, because the name was saved all the same. Once
    // set, it stops the request manager from scheduling the popup again.
    _playerData.hasChangedName = true;
    _playerData.Save();
    if (caller) caller->RefreshUsernameTextField(name);
    if (!IsStillOpen(opening)) {
        // Opened again meanwhile: the field shows the name as it now stands, unless the player has typed into it.
        if (IsOpen() && !_hasChange) {
            ShowCurrentName();
            FocusAndSelectAll();
        }
        return;
    }
    loadingIndicator->Hide();
    Close();
}

void NameInputPopup::OnFailed(const std::string& failReason, bool canClose, int opening) {
    // Closed already: the player has left, with the old name where it was.
    if (!IsStillOpen(opening)) return;
    // The toast is requested before a possible close, so the player learns the reason in both
    // cases.
    FailureStep(failReason);
    if (canClose) Close();
}

void NameInputPopup::FailureStep(const std::string& failReason) {
    loadingIndicator->Hide();
    // Puts the old name back in place of the typed one and locks the save button until the next
    // change.
    ShowCurrentName();
    inputField->Focus();
    FocusAndSelectAll();
    UIToast::ShowIfIdle(&node, failReason, ToastConfig());
}

void NameInputPopup::Close() {
    if (!IsOpen()) return;
    inputField->Blur();
    loadingIndicator->Hide();
    PopUpBase::Close();
    // The edit popup comes back once, with the name as it now stands.
    if (const Ref<EditProfilePopup> caller = std::exchange(_callerEditProfilePopup, nullptr)) {
        if (const auto popups = PopUpManager::Instance()) popups->OpenWithBlackScreen(*caller);
    }
}

}  // namespace vintral
