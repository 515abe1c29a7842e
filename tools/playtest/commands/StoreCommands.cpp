/*
 * Lets a script choose the app store's answer to purchases, deliver a product, or grant goods
 * written as JSON. The store commands act on LocalAppStore, while the reward commands apply their
 * goods first and then show them through RewardUIManager.
 */
#include "engine/scene/Scenes.h"
#include "game/economy/goods/ShopGood.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "playtest/Command.h"
#include "services/appstore/LocalAppStore.h"

// The app store, and rewards that no feature has to be played for.
namespace playtest {
namespace {

using appstore::LocalAppStore;
using namespace vintral;

const Command store("store", [](Playtest& play, Args& args) {
    using enum LocalAppStore::Answer;
    // The choice's index picks from the array, so both lists must keep the same order: "hold" is
    // 2, which gives None.
    const LocalAppStore::Answer answer =
        std::array{Confirm, Cancel, None}.at(args.Choice({"succeed", "cancel", "hold"}));
    // Captured by value, since the handler outlives this command's locals.
    play.OnEachStart([answer] { LocalAppStore::automaticAnswer = answer; });
});

const Command deliver("store deliver", [](Playtest& play, Args& args) {
    const std::string productId = args.Word();
    // The store found next is used without a null check, so this wait must come first.
    play.Until("the store", [] { return *PurchasingManager::Initialized; });
    Scenes::Find<LocalAppStore>()->Deliver(productId);
    play.Step();
});

std::vector<RewardModel> Grant(Playtest& play, Args& args) {
    play.App();
    const auto goods = FromJson<std::vector<ShopGood>>(args.Rest()).value();
    ApplyGoods(goods, "playtest");
    return RewardModel::From(goods);
}

const Command rewardGrid("reward grid", [](Playtest& play, Args& args) {
    const GridRewardRequest request("Rewards", "Tap to Claim", "Here are your unclaimed rewards.", Grant(play, args));
    RewardUIManager::Instance()->Show(request);
});

// Every good in the list is granted, but only the first is shown; an empty list throws at `at(0)`.
const Command rewardSingle("reward single", [](Playtest& play, Args& args) {
    const SingleFlyInRewardRequest request("Reward", "Tap to Claim", Grant(play, args).at(0), {-300, -800, 0}, {},
                                           0.5f);
    RewardUIManager::Instance()->Show(request);
});

}  // namespace
}  // namespace playtest
