// The button quest as the clock walk plays it: four cards, each paying a currency of its own, so that what a card pays
// is told by its currency alone.

#include <fmt/format.h>

#include "app/walks/Balances.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

/// The good of each card, with what it pays.
const std::pair<GoodType, int> CardPays[] = {
    {GoodType::Coin1, 10}, {GoodType::Scissors, 1}, {GoodType::BobbinsUp, 1}, {GoodType::Shuffle, 1}};
const int CardTarget[] = {3, 10, 30, 60};

class ButtonQuestWalk final : public WalkedFeature {
public:
    void Start(AppTest& test) override {
        PlayerData::Level.Set(299);
        for (size_t card = 0; card < std::size(CardPays); ++card) _counted[card] = BalanceOf(CardPays[card].first);
        RemoteManager& remote = engine::Node::Create("remote").Add<RemoteManager>();
        ButtonQuestRemoteConfig& record = remote.Record<ButtonQuestRemoteConfig>();
        record.enabled = true;
        record.unlockLevel = 200;
        // Six days of every week: the walk finds a window most of the time. Its end lies further off than the allowed
        // days for its first, which the schedule meets at every start.
        record.maxAllowedRemainingDays = 5;
        record.occurrences = {WeeklyOccurrence{1, 0, 6 * 86400, 0}};
        record.cards.clear();
        for (size_t card = 0; card < std::size(CardPays); ++card) {
            ButtonQuestRemoteConfig::Card made;
            made.targetTokenCount = CardTarget[card];
            made.rewardGoodType = static_cast<int>(CardPays[card].first);
            made.rewardAmount = CardPays[card].second;
            record.cards.push_back(made);
        }
        record.Clamp();
        *ButtonQuestManager::PendingAnimationForUI = std::nullopt;
        *ButtonQuestManager::PendingFailAnimationForUI = std::nullopt;
        engine::Node::Create("quest").Add<ButtonQuestManager>();
        test.Step(2);
    }

    std::optional<int64_t> Window() override {
        const Ref<ButtonQuestManager> quest = ButtonQuestManager::Instance();
        if (!quest || quest->CurrentState() != CycleState::Active) return std::nullopt;
        return quest->ProgressAnchorUtcTicks();
    }

    std::string Holding() override {
        const Ref<ButtonQuestManager> quest = ButtonQuestManager::Instance();
        return fmt::format("card {} {} x{}", quest->CurrentCardId(), quest->CurrentTokenCount(),
                           quest->CurrentMultiplier());
    }

    void Act(AppTest& test, std::mt19937& random) override {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind < 6) {
            LevelCompleted.Run(LevelEnd{});
        } else if (kind < 8) {
            LevelFailed.Run(LevelEnd{});
        } else if (const Ref<ButtonQuestManager> quest = ButtonQuestManager::Instance()) {
            // The home screen's replay has shown the queue, and pays it.
            *ButtonQuestManager::PendingAnimationForUI = std::nullopt;
            quest->ClaimPendingRewardsNow();
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override {
        std::vector<std::string> paid;
        for (size_t card = 0; card < std::size(CardPays); ++card) {
            const auto [good, amount] = CardPays[card];
            for (; BalanceOf(good) >= _counted[card] + amount; _counted[card] += amount) {
                paid.push_back(fmt::format("card {}", card));
            }
        }
        return paid;
    }

private:
    int _counted[std::size(CardPays)] = {};
};

const WalkedFeatureRegistrar registrar{"the button quest", [] { return std::make_unique<ButtonQuestWalk>(); }};

}  // namespace
}  // namespace vintral
