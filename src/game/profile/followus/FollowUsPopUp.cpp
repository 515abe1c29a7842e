/*
 * Writes the configured coin reward into the invitation's two texts when the popup starts, and
 * destroys the popup's node a moment after it closes.
 */
#include "game/profile/followus/FollowUsPopUp.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/profile/followus/FollowUsManager.h"

namespace vintral {

namespace {
/// Longer than the popup's fade.
constexpr float GoneAfter = 0.4f;
}  // namespace

void FollowUsPopUp::OnStart() {
    const int reward = FollowUsManager::rewardCoinAmount();
    descriptionText->SetText(
        "Join our yarn-loving community everywhere! " +
        fmt::format("Follow us and tuck in a warm <color=\"yellow\">{0}</color> coins for each platform.", reward));
    amountText->SetText("+" + std::to_string(reward));
}

void FollowUsPopUp::Close() {
    // A call on a popup that is not open ends here, so it schedules no second removal.
    if (!IsOpen()) return;
    PopUpBase::Close();
    tween::DelayedCall(this, GoneAfter, [this] { node.Destroy(); });
}

}  // namespace vintral
