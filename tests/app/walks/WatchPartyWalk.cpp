// The watch party as the clock walk plays it: steps at one, three and five adverts, each paying a currency of its own,
// so that what a step pays is told by its currency alone.

#include <fmt/format.h>

#include "app/walks/Balances.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

struct StepPays {
    int count;
    GoodType good;
};
const StepPays Steps[] = {{1, GoodType::Coin1}, {3, GoodType::Scissors}, {5, GoodType::Shuffle}};
constexpr int Paid = 7;

class WatchPartyWalk final : public WalkedFeature {
public:
    void Start(AppTest& test) override {
        PlayerData::Level.Set(30);
        for (size_t step = 0; step < std::size(Steps); ++step) _counted[step] = BalanceOf(Steps[step].good);
        WatchPartyManager::ConsumeAutoPopupForNextLanding();
        RemoteManager& remote = engine::Node::Create("remote").Add<RemoteManager>();
        WatchPartyRemoteConfig& config = remote.Record<WatchPartyRemoteConfig>();
        config.enabled = true;
        // Six days of every week: the walk finds a window most of the time. With the cooldown, the window ends further
        // off than the allowed days for its first two, which the schedule meets at every start.
        config.maxAllowedRemainingDays = 7;
        config.occurrences = std::vector<std::optional<WatchPartyRemoteConfig::Occurrence>>{
            WatchPartyRemoteConfig::Occurrence{1, 0, 6 * 86400, 3 * 86400}};
        std::vector<std::optional<WatchPartyStep>> steps;
        for (const StepPays& step : Steps) {
            steps.push_back(
                WatchPartyStep{step.count, std::vector<std::optional<ShopGood>>{ShopGood{step.good, Paid, 0}}});
        }
        config.steps = std::move(steps);
        engine::Node::Create("party").Add<WatchPartyManager>();
        test.Step(2);
    }

    std::optional<int64_t> Window() override {
        const Ref<WatchPartyManager> party = WatchPartyManager::Instance();
        if (!party || party->CurrentState() != CycleState::Active) return std::nullopt;
        const WatchPartyPlayerData record =
            engine::FromJson<WatchPartyPlayerData>(PlayerData::WatchPartyPlayerDataJson.Get())
                .value_or(WatchPartyPlayerData());
        return record.lastSeenAnchorUtcTicks;
    }

    std::string Holding() override {
        const Ref<WatchPartyManager> party = WatchPartyManager::Instance();
        std::string claims;
        for (const StepPays& step : Steps) claims += party->IsStepClaimed(step.count) ? "+" : "-";
        return fmt::format("{} adverts {}", party->TotalAdWatchCount(), claims);
    }

    void Act(AppTest& test, std::mt19937&) override {
        // Adverts watched from the popup, up to the next step; each counts and pays as a watched advert does.
        if (const Ref<WatchPartyManager> party = WatchPartyManager::Instance(); party && party->CanWatchAd()) {
            party->CompleteCurrentStepForDebug();
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override {
        std::vector<std::string> paid;
        for (size_t step = 0; step < std::size(Steps); ++step) {
            for (; BalanceOf(Steps[step].good) >= _counted[step] + Paid; _counted[step] += Paid) {
                paid.push_back(fmt::format("step {}", Steps[step].count));
            }
        }
        return paid;
    }

private:
    int _counted[std::size(Steps)] = {};
};

const WalkedFeatureRegistrar registrar{"the watch party", [] { return std::make_unique<WatchPartyWalk>(); }};

}  // namespace
}  // namespace vintral
