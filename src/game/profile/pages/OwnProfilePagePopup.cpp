/*
 * Runs the page of the player's own profile: it opens and closes it, fills it from the profile,
 * the save and the league and stats managers, and leads on to the edit popup. Opening and a saved
 * edit both go through Refresh, which reads _isEditable, so that flag has to be set first. _isOpen
 * pairs each increase of the shared popup count with one decrease, however often Open or Close is
 * called.
 */
#include "game/profile/pages/OwnProfilePagePopup.h"

#include "engine/ui/Graphic.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerNameText.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/edit/EditProfilePopup.h"
#include "game/profile/stats/ProfileEventStatsView.h"
#include "game/profile/stats/ProfileGeneralStatsView.h"

namespace vintral {

namespace {

constexpr float FadeSeconds = 0.15f;

void PlaySoft() {
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
}

}  // namespace

void OwnProfilePagePopup::OnCreate() {
    closeButton->onClick.Subscribe(this, &OwnProfilePagePopup::Close);
    editButton->onClick.Subscribe(this, &OwnProfilePagePopup::OnEditClicked);
    // Without a profile instance at this moment the page is not subscribed, and saved edits do not
    // reach it by themselves.
    if (const auto profile = PlayerProfile::Instance()) {
        profile->OnProfileSaved.Subscribe(this, &OwnProfilePagePopup::OnEditProfileSaved);
    }
}

void OwnProfilePagePopup::OnDestroy() {
    // The subscription is keyed by this page; left in place, a profile that outlives the page
    // would call into a destroyed object.
    if (const auto profile = PlayerProfile::Instance()) profile->OnProfileSaved.Unsubscribe(this);
}

Ref<ui::Graphic> OwnProfilePagePopup::Background() const {
    return backgrounds[DeviceInfoHelper::IsTablet() ? 1 : 0];
}

void OwnProfilePagePopup::Open(bool isEditable) {
    _isEditable = isEditable;
    Refresh();
    // Only the change from closed to open raises the count. A second Open, such as the tutorial's
    // on a page already open, refreshes and restarts the fades but counts nothing.
    if (!std::exchange(_isOpen, true)) PopUpManager::Instance()->IncreaseActiveOpenPopUpCount();
    editButton->node.SetActive(isEditable);
    // A screen built after the page, as the league's board it opens from, would otherwise lie over it.
    for (const Ref<ui::Graphic>& background : backgrounds) background->node.SetAsLastSibling();
    // Comes after the backgrounds have been moved, so the page ends up above them.
    node.SetAsLastSibling();
    node.SetActive(true);
    PlaySoft();
    // An earlier fade is stopped first, or two tweens would write the same alpha.
    _fade.Kill();
    if (canvasGroup) _fade = tween::Fade(canvasGroup, 1, FadeSeconds).Eased(Ease::Linear);
    const Ref<ui::Graphic> background = Background();
    background->node.SetActive(true);
    _backgroundFade.Kill();
    _backgroundFade = tween::Fade(background, 1, FadeSeconds).Eased(Ease::Linear);
}

void OwnProfilePagePopup::Close() {
    // Closing a closed page does nothing, so the count cannot drop twice for one Open.
    if (!std::exchange(_isOpen, false)) return;
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    PopUpManager::Instance()->CloseBlackScreen();
    PlaySoft();
    // The fades stop before the alpha is set to 0, since one still running would raise it again.
    _fade.Kill();
    _backgroundFade.Kill();
    if (canvasGroup) canvasGroup->alpha = 0;
    node.SetActive(false);
    // The background is a sibling of the page, not a child, so hiding the page's node does not
    // hide it.
    Background()->node.SetActive(false);
}

void OwnProfilePagePopup::Refresh() {
    const Ref<PlayerProfile> profile = PlayerProfile::Instance();
    if (!profile) return;
    if (header.avatarFrameComponent) {
        header.avatarFrameComponent->SetAvatar(profile->AvatarId);
        header.avatarFrameComponent->SetFrame(profile->FrameId);
        // The editable page leaves the badge to the edit popup.
        header.avatarFrameComponent->SetBadge(_isEditable ? std::string_view() : std::string_view(profile->BadgeId));
    }
    ShowPlayerName(*header.usernameText, profile->Username);
    // The saved level counts from 0: a stored 0 is shown as "Level 1", a stored 11 as "Level 12".
    header.levelText->SetText("Level " + std::to_string(PlayerData::Level.Get() + 1));
    // With a league block missing the refresh ends here, and the team name and the figures keep
    // what they showed before.
    if (!league.IsComplete()) return;
    const Ref<LeagueManager> leagueManager = LeagueManager::Instance();
    // May stay null even while the league is shown; Show then hides the league block and keeps the
    // points.
    const LeagueVisualConfigSO* leagueVisualConfig = leagueManager ? leagueManager->visualConfig.get() : nullptr;
    if (leagueManager && leagueManager->ShouldShowSystem()) {
        league.Show(std::to_string(leagueManager->LeaguePoints()), leagueManager->ClampedLeagueIndex(),
                    leagueVisualConfig);
    } else {
        league.Hide();
    }
    header.teamNameText->SetText("No Team");
    const PlayerInGameStats* stats = PlayerInGameStatsManager::GetStats();
    generalStatsView->SetupForSelf(stats);
    eventStatsView->SetupForSelf(stats);
}

void OwnProfilePagePopup::OnEditClicked() {
    OpenEditPopup(false);
}

void OwnProfilePagePopup::OpenEditPopup(bool startOnFrameTab) {
    const Ref<PlayerProfile> profile = PlayerProfile::Instance();
    if (!profile || !editProfilePopup) return;
    editProfilePopup->Initialize(profile->Username, profile->AvatarId, profile->FrameId, profile->BadgeId,
                                 startOnFrameTab);
    PopUpManager::Instance()->OpenWithBlackScreen(*editProfilePopup);
}

void OwnProfilePagePopup::RunFirstTimeProfileTutorialFlow() {
    if (!PlayerProfile::Instance()) return;
    Open(true);
    // The second delay starts only after the edit popup has been asked to open, so the name step
    // cannot overtake it, even with a delay of 0.
    tween::DelayedCall(this, TutorialStepDelay, [this] {
        OpenEditPopup(true);
        tween::DelayedCall(this, TutorialStepDelay, [this] {
            if (editProfilePopup) editProfilePopup->OnEditNameClicked();
        });
    });
}

void OwnProfilePagePopup::OnEditProfileSaved() {
    // The profile is reloaded before the refresh, so the page reads the saved values. The event
    // comes last, when the page is already up to date.
    if (const auto profile = PlayerProfile::Instance()) profile->LoadProfile();
    Refresh();
    OnProfileUpdated.Raise();
}

}  // namespace vintral
