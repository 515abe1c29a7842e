/*
 * Shows another player's profile, either from data at hand or after fetching it by social id. A
 * fetch first activates the node with its spinner, then ends in one of three ways: the answer
 * fills and opens the popup, or an error or the timeout hides the node again. The request number
 * and the two flags settle which of these still counts when they arrive late or out of order.
 */
#include "game/profile/pages/OtherPlayerProfilePagePopup.h"

#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/PlayerNameText.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/stats/ProfileEventStatsView.h"
#include "game/profile/stats/ProfileGeneralStatsView.h"
#include "game/social/Player.h"
#include "game/social/SocialManager.h"

namespace vintral {

void OtherPlayerProfilePagePopup::OpenWithProfile(const SocialUserProfile& profile) {
    CloseLoading();
    PopUpBase::Open();
    SetupUsing(&profile);
}

void OtherPlayerProfilePagePopup::OpenBySocialId(const std::string& socialId) {
    Fetch(socialId, nullptr, false);
}

void OtherPlayerProfilePagePopup::OpenByBoardPlayer(const BoardPlayer* boardPlayer, bool useScoreAsLeaguePoints) {
    if (!boardPlayer || boardPlayer->socialId.empty()) {
        return Log::Warning("[OtherPlayerProfilePagePopup] OpenByBoardPlayer called with null/empty BoardPlayer.");
    }
    // The entry is cloned because the answer comes later, when the caller's pointer may no longer
    // be valid.
    Fetch(boardPlayer->socialId, std::make_shared<const BoardPlayer>(boardPlayer->Clone()), useScoreAsLeaguePoints);
}

void OtherPlayerProfilePagePopup::Fetch(const std::string& socialId, std::shared_ptr<const BoardPlayer> entry,
                                        bool useScoreAsLeaguePoints) {
    OpenLoading();
    _isRequestCompleted = false;
    _isRequestCancelled = false;
    // If fetch 2 starts while fetch 1 is under way, the answer to 1 finds a different number here
    // and is dropped.
    const int request = ++_request;
    // Stops the timer of the previous fetch; the new one gets its full ten seconds.
    _timeout.Kill();
    _timeout = tween::DelayedCall(this, ProfileLoadTimeoutSeconds, [this, request] { OnTimedOut(request); });

    const Ref<OtherPlayerProfilePagePopup> self = this;
    // The cancelled flag matters for an answer after the timeout: its number is still the latest,
    // but the player has already seen the loading end.
    const auto isCurrent = [self, request] { return self && request == self->_request && !self->_isRequestCancelled; };
    const auto onError = [self, isCurrent](const std::string& message) {
        if (!isCurrent()) return;
        self->_isRequestCompleted = true;
        self->CloseLoading();
        // Undoes OpenLoading, which made the node active before there was a profile to show.
        self->node.SetActive(false);
        Log::Warning("[OtherPlayerProfilePagePopup] Failed to load profile: " + message);
    };
    const Ref<SocialManager> social = SocialManager::Instance();
    // Takes the same way out as a failed fetch, so the spinner does not stay on the screen.
    if (!social) return onError("[SocialManager] GetProfileBySocialId called but Social is not initialized.");
    social->GetProfileBySocialId(
        socialId,
        [self, isCurrent, entry, useScoreAsLeaguePoints](const SocialUserProfile& fetched) {
            if (!isCurrent()) return;
            // A copy, because the board entry's data is written over it. Opened by social id
            // alone, the entry is null.
            SocialUserProfile profile = fetched;
            profile.OverrideBaseDataFrom(entry.get(), useScoreAsLeaguePoints);
            self->_isRequestCompleted = true;
            self->CloseLoading();
            self->SetupUsing(&profile);
            self->PopUpBase::Open();
        },
        onError);
}

void OtherPlayerProfilePagePopup::OnTimedOut(int request) {
    // The timer is not stopped when an answer arrives, so it may still fire and must then leave
    // the opened popup alone.
    if (request != _request || _isRequestCompleted) return;
    Log::Warning("[OtherPlayerProfilePagePopup] Profile load timed out.");
    CloseLoading();
    node.SetActive(false);
    _isRequestCancelled = true;
}

void OtherPlayerProfilePagePopup::OpenLoading() {
    // The spinner belongs to this popup, so the node has to be active before the popup itself
    // opens.
    node.SetActive(true);
    node.SetAsLastSibling();
    loadingIndicator->Show();
}

void OtherPlayerProfilePagePopup::CloseLoading() {
    loadingIndicator->Hide();
}

void OtherPlayerProfilePagePopup::SetupUsing(const SocialUserProfile* profile) {
    if (!profile) return;
    if (header.avatarFrameComponent) {
        header.avatarFrameComponent->SetAvatar(profile->AvatarId);
        header.avatarFrameComponent->SetFrame(profile->FrameId);
        header.avatarFrameComponent->SetBadge(profile->BadgeId);
    }
    ShowPlayerName(*header.usernameText, profile->Username);
    // Levels count from 0, so a stored 9 reads "Level 10". A stored level below 1 leaves the text
    // empty.
    header.levelText->SetText(profile->level < 1 ? std::string() : "Level " + std::to_string(profile->level + 1));
    if (!league.IsComplete()) return;
    const Ref<LeagueManager> leagueManager = LeagueManager::Instance();
    const LeagueVisualConfigSO* leagueVisualConfig = leagueManager ? leagueManager->visualConfig.get() : nullptr;
    // Without a league manager there is no unlock level to compare with, and the league part is
    // hidden.
    if (leagueManager && leagueManager->UnlockLevel < profile->level + 1) {
        const int points = profile->inGameStats.currentLeaguePoints;
        league.Show(points < 1 ? "0" : std::to_string(points), profile->leagueIndex, leagueVisualConfig);
    } else {
        league.Hide();
    }
    header.teamNameText->SetText("No Team");
    generalStatsView->SetupForOther(profile);
    eventStatsView->SetupForOther(profile);
}

}  // namespace vintral
