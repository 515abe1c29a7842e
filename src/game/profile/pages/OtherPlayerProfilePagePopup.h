#pragma once

#include "game/popups/framework/PopUpBase.h"
#include "game/profile/pages/ProfilePageHeader.h"
#include "game/profile/pages/ProfilePageLeague.h"

namespace vintral {

class ProfileEventStatsView;
class ProfileGeneralStatsView;
class ProfileLoading;
struct BoardPlayer;
struct SocialUserProfile;

/// Another player's profile: picture, name, level, league, team and figures. Opened by social id it fetches the
/// profile first, behind a spinner, and gives up after a while; opened from a board's entry, the entry's own data
/// wins over what was fetched. Only the latest request can open it.
class OtherPlayerProfilePagePopup final : public PopUpBase {
public:
    static constexpr float ProfileLoadTimeoutSeconds = 10;

    static Ref<OtherPlayerProfilePagePopup> Build(Node& parent);

    void OpenWithProfile(const SocialUserProfile& profile);
    void OpenBySocialId(const std::string& socialId);
    void OpenByBoardPlayer(const BoardPlayer* boardPlayer, bool useScoreAsLeaguePoints);
    void SetupUsing(const SocialUserProfile* profile);

private:
    void Fetch(const std::string& socialId, std::shared_ptr<const BoardPlayer> entry, bool useScoreAsLeaguePoints);
    void OpenLoading();
    void CloseLoading();
    void OnTimedOut(int request);

    Ref<ui::Button> closeButton;
    ProfilePageHeader header;
    ProfilePageLeague league;
    Ref<ProfileGeneralStatsView> generalStatsView;
    Ref<ProfileEventStatsView> eventStatsView;
    Ref<ProfileLoading> loadingIndicator;

    /// Each fetch is numbered; an answer to an older one is dropped.
    int _request = 0;
    bool _isRequestCompleted = false;
    bool _isRequestCancelled = false;
    Tween _timeout;
};

}  // namespace vintral
