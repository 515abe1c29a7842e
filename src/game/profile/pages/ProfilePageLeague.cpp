/*
 * Builds and fills the league part of a profile page, a points block and a league block in one
 * row. Build has to run before Show, which reaches both containers without a check; Hide passes
 * over a missing one.
 */
#include "game/profile/pages/ProfilePageLeague.h"

#include "engine/ui/Image.h"
#include "game/kit/Kit.h"
#include "game/league/records/LeagueVisualConfig.h"

namespace vintral {

namespace {
constexpr Vec2 BlockSize{398, 150};
}  // namespace

void ProfilePageLeague::Build(Node& parent) {
    const kit::Widget row = kit::Row(parent, 24).Named("league");
    const kit::Widget points = kit::Felt(row, BlockSize, kit::Reward).Named("leaguePoints");
    kit::Icon(points, "trophy", 100).At(ui::Left, {80, 0});
    kit::Label(points, "League points", kit::SmallestSize).Size({240, 50}).At(50, 38);
    curLeaguePointsText = kit::Label(points, "0", kit::TitleSize * 0.7f).Size({240, 70}).At(50, -22);
    const kit::Widget league = kit::Felt(row, BlockSize, kit::Frame).Named("leagueBlock");
    curLeagueIcon = kit::Icon(league, "knitted_trophy", 110).At(ui::Left, {80, 0});
    kit::Label(league, "League", kit::SmallestSize).Size({240, 50}).At(50, 38);
    curLeagueNameText = kit::Label(league, {}, kit::TitleSize * 0.7f).Size({240, 70}).At(50, -22);
    // The order is fixed: Show hides index 0 when the points have no text, and index 1 when there
    // is no visual config.
    leagueInfoContainers = {points, league};
}

void ProfilePageLeague::Hide() const {
    for (const Ref<Node>& container : leagueInfoContainers) {
        if (container) container->SetActive(false);
    }
}

void ProfilePageLeague::Show(const std::string& points, int leagueIndex,
                             const LeagueVisualConfigSO* visualConfig) const {
    // Both are switched on first, so a block hidden by an earlier call comes back; the steps below
    // hide again what cannot be filled.
    for (const Ref<Node>& container : leagueInfoContainers) container->SetActive(true);
    if (curLeaguePointsText) {
        curLeaguePointsText->SetText(points);
    } else {
        leagueInfoContainers[0]->SetActive(false);
    }
    if (!visualConfig) return leagueInfoContainers[1]->SetActive(false);
    const LeagueThemeEntry* theme = visualConfig->GetTheme(leagueIndex);
    // An index without a theme leaves the block visible with the icon and name it already had.
    if (!theme) return;
    if (curLeagueIcon) curLeagueIcon->sprite = Sprite::Named(theme->crownSprite);
    // "Silver League" becomes "Silver". In a name without a space, find gives npos and substr
    // takes the whole name.
    if (curLeagueNameText) curLeagueNameText->SetText(theme->leagueName.substr(0, theme->leagueName.find(' ')));
}

}  // namespace vintral
