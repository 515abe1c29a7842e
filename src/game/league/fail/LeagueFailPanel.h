#pragma once

#include <functional>
#include <memory>

#include "game/Game.h"
#include "game/menus/fail/FailPanelStand.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class LeagueFirstTryAnimationLooper;
class LeagueMultiplierBarLooper;
class LeagueVisualConfigSO;

/// The league's warning inside the popups that lead out of a lost level, for the All Stars streak or for a first
/// try's double. In the out-of-space popup it comes before the life panel; in the give-up popup its button leaves the
/// level and its exit stays in it.
class LeagueFailPanel final : public Component {
public:
    enum class Stake { Streak, FirstTry };

    static Ref<LeagueFailPanel> Build(Node& parent, Stake stake, std::shared_ptr<LeagueVisualConfigSO> themes);

    void ContinueBtnPressed() { Leave(true); }
    /// In the out-of-space popup it leads on to the life panel.
    void ExitBtnPressed() { Leave(!_stand.InGiveUpPopup()); }

    Ref<LeagueMultiplierBarLooper> leagueMultiplierBarLooper;
    Ref<LeagueFirstTryAnimationLooper> leagueFirstTryAnimationLooper;
    Ref<ui::Text> continueBtnText;
    Ref<Node> continueButton;

private:
    bool ShowIn(Node& host, const std::function<void()>& next);
    void PlayLooper();
    void StopLooper();
    void Leave(bool goOn);

    FailPanelStand _stand;
    /// Keeps the button off the words; without the button, the panel ends under them.
    Ref<Node> _continueSpace;
};

/// The warnings' shared parts: the looping picture on a well, and the words under it.
namespace leaguefail {
constexpr const char* StreakWarning = "Give up now and your All Stars multiplier falls back to the start!";
constexpr const char* FirstTryWarning = "Give up now and you lose the double tokens of this first try!";
Ref<LeagueMultiplierBarLooper> StreakWell(Node& parent);
Ref<LeagueFirstTryAnimationLooper> FirstTryWell(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes);
}  // namespace leaguefail

}  // namespace vintral
