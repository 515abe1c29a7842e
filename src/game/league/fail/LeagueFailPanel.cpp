/*
 * Puts a warning into a popup on the way out of a lost level, in one of two forms: the streak's
 * multiplier bar or the first try's crowns. Build sets exactly one of the two looper references,
 * and that reference is the panel's only record of its form. FailEventPanel is given ShowIn, which
 * refuses when that form's stake is not at risk and otherwise takes the host, fits the button to
 * it and starts the looper. Both buttons end in Leave, which stops the looper and hands the
 * player's choice to the stand.
 */
#include "game/league/fail/LeagueFailPanel.h"

#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/fail/LeagueFirstTryAnimationLooper.h"
#include "game/league/fail/LeagueMultiplierBarLooper.h"
#include "game/menus/fail/FailPlaces.h"

namespace vintral {
namespace {

constexpr Vec2 WellSize{kit::PopupInnerWidth, 380};

kit::Widget Well(Node& parent) {
    const kit::Widget well = kit::Well(parent, WellSize, kit::Frame).Clipped();
    kit::Halo(well, 420);
    return well;
}

}  // namespace

namespace leaguefail {

Ref<LeagueMultiplierBarLooper> StreakWell(Node& parent) {
    const kit::Widget well = Well(parent);
    kit::Icon(well, "flame", 150).At(0, 90);
    const Ref<LeagueMultiplierBarLooper> looper = LeagueMultiplierBarLooper::Build(well);
    kit::Widget(looper->node).At(0, -80);
    return looper;
}

Ref<LeagueFirstTryAnimationLooper> FirstTryWell(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes) {
    const kit::Widget well = Well(parent);
    const Ref<LeagueFirstTryAnimationLooper> looper = LeagueFirstTryAnimationLooper::Build(well, std::move(themes));
    kit::Widget(looper->node).At(0, -30);
    return looper;
}

}  // namespace leaguefail

Ref<LeagueFailPanel> LeagueFailPanel::Build(Node& parent, Stake stake, std::shared_ptr<LeagueVisualConfigSO> themes) {
    const bool streak = stake == Stake::Streak;
    const kit::Dialog dialog(parent, "Are You Sure?", {.exitName = "leagueExitButton"});
    dialog->SetActive(false);
    return AssembleOn<LeagueFailPanel>(dialog, [&](LeagueFailPanel& self, Node&) {
        dialog.Exit().OnClick(self, &LeagueFailPanel::ExitBtnPressed);
        if (streak) {
            self.leagueMultiplierBarLooper = leaguefail::StreakWell(dialog);
        } else {
            self.leagueFirstTryAnimationLooper = leaguefail::FirstTryWell(dialog, themes);
        }
        kit::Label(dialog, streak ? leaguefail::StreakWarning : leaguefail::FirstTryWarning)
            .Size({kit::PopupInnerWidth, 170});
        self._continueSpace = kit::Space(dialog);
        const kit::Widget go = kit::Button(dialog, "leagueContinueBtn", "Go Home", kit::Danger)
                                   .OnClick(self, &LeagueFailPanel::ContinueBtnPressed);
        // One widget is kept twice: as a node to show or hide, and as its text to give it another
        // caption.
        self.continueButton = go;
        self.continueBtnText = go;
        // The panel is built hidden, so it joins as it is built rather than when it first shows.
        const auto show = [&self](Node& host, const std::function<void()>& next) { return self.ShowIn(host, next); };
        if (streak) {
            FailEventPanel.Join("LeagueManager.Streak", self, show);
        } else {
            FailEventPanel.Join("LeagueManager.FirstTry", self, show);
        }
    });
}

bool LeagueFailPanel::ShowIn(Node& host, const std::function<void()>& next) {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    // The looper that Build set decides which stake is asked about, so a panel with the bar never
    // answers for a first try. A refusal comes before the stand or the button is touched.
    if (!league || !(leagueMultiplierBarLooper ? league->IsStreakAtStake() : league->IsFirstTryAtStake())) {
        return false;
    }
    // In the give-up popup this stands in for its own panels, and leaves as the player asked: home or a retry.
    if (const std::optional<std::string> leave = _stand.Take(host, node, next)) continueBtnText->SetText(*leave);
    // The button and the space above it switch together. Outside the give-up popup only the exit
    // is left, and ExitBtnPressed then passes true to Leave, just as the button would.
    continueButton->SetActive(_stand.InGiveUpPopup());
    _continueSpace->SetActive(_stand.InGiveUpPopup());
    PlayLooper();
    return true;
}

void LeagueFailPanel::PlayLooper() {
    // Build fills one looper, so at most one of these lines acts; the same holds in StopLooper.
    if (leagueMultiplierBarLooper) leagueMultiplierBarLooper->Play();
    if (leagueFirstTryAnimationLooper) leagueFirstTryAnimationLooper->Play();
}

void LeagueFailPanel::StopLooper() {
    if (leagueMultiplierBarLooper) leagueMultiplierBarLooper->Stop();
    if (leagueFirstTryAnimationLooper) leagueFirstTryAnimationLooper->Stop();
}

void LeagueFailPanel::Leave(bool goOn) {
    // The continue button passes true here; the exit passes false in the give-up popup and true
    // elsewhere. The looper stops first, before the stand lets go of the node.
    StopLooper();
    _stand.Leave(node, goOn);
}

}  // namespace vintral
