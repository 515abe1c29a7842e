/*
 * Writes the pass's name, its countdown and its progress. Initialize fills everything once; after
 * that OnUpdate rewrites just the countdown, when its next time is due, while progress changes
 * show when UpdateHeader is called.
 */
#include "game/pass/screen/ProgressHeader.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {
namespace {

/// How often the countdown is written: hourly while a day or more is left, each second in the last hour.
constexpr double HourlyFrom = 25 * 3600;
constexpr double EachSecondFrom = 3600;

}  // namespace

void ProgressHeader::Initialize(const std::shared_ptr<IBattlePass>& pass) {
    currentPass = std::dynamic_pointer_cast<BattlePass>(pass);
    if (!currentPass) return;
    titleText->SetText(currentPass->DisplayName());
    // Clears the latch of an earlier pass, which would otherwise keep OnUpdate from running this
    // one's countdown.
    _expiredLatched = false;
    UpdateTimer();
    UpdateHeader();
}

void ProgressHeader::OnUpdate() {
    if (currentPass && !_expiredLatched && Time::Real() >= _nextTimerUpdate) UpdateTimer();
}

void ProgressHeader::UpdateTimer() {
    if (!currentPass) return;
    const double remaining = (currentPass->EndDate - ServerTimeProvider::UtcNowOrDevice()).TotalSeconds();
    if (remaining <= 0) {
        timerText->SetText("Expired");
        _expiredLatched = true;
        return;
    }
    timerText->SetText(TimeDisplayFormatter::FormatRemaining(TimeSpan::FromSeconds(remaining)));
    // Hourly waits start at 25 hours, so even after a full hour's wait at least a day is left.
    // With 3630 seconds left the wait is 60, and the next write, at about 3570, starts the
    // one-second steps.
    const double wait = remaining >= HourlyFrom ? 3600 : remaining <= EachSecondFrom ? 1 : 60;
    _nextTimerUpdate = Time::Real() + wait;
}

void ProgressHeader::UpdateHeader() {
    if (!currentPass) return;
    const BattlePass& pass = *currentPass;
    const int xp = pass.CurrentXP();
    const bool climbing = xp < pass.LastTierXp();
    if (tierProgressRoot) tierProgressRoot->SetActive(climbing);
    if (xpConversionRoot) xpConversionRoot->SetActive(!climbing);

    if (!pass.Tiers.empty()) {
        // Finds the first tier not yet reached. With tiers at 0, 100 and 250 points and 130
        // earned, that is index 2: the span runs from 100 to 250, the text reads 30/150, the bar
        // stands at 0.2 and the tier shown is 2.
        const auto next =
            std::ranges::find_if(pass.Tiers, [&](const BattlePassTier& tier) { return tier.XPRequired > xp; });
        const int index = next == pass.Tiers.end() ? int(pass.Tiers.size()) - 1 : int(next - pass.Tiers.begin());
        const int from = index == 0 ? 0 : pass.Tiers[size_t(index) - 1].XPRequired;
        const int to = pass.Tiers[size_t(index)].XPRequired;
        // Two tiers asking for the same points leave no span to divide by, so the bar is shown
        // full.
        progressFill->SetValue(to > from ? std::clamp(float(xp - from) / float(to - from), 0.0f, 1.0f) : 1.0f);
        xpText->SetText(fmt::format("{0}/{1}", xp - from, to - from));
        currentTierText->SetText(fmt::format("{0}", index));
    }
    const int perConversion = pass.BonusKeysPerConversion();
    xpConversionFill->SetValue(
        perConversion < 1 ? 0.0f : std::clamp(float(pass.BonusKeyProgress()) / float(perConversion), 0.0f, 1.0f));
    xpConversionText->SetText(fmt::format("{0}/{1}", pass.BonusKeyProgress(), perConversion));
    xpConversionCoinText->SetText(fmt::format("{0}", pass.BonusCoinsPerConversion()));
}

}  // namespace vintral
