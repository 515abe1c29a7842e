/*
 * Turns a reward list into a grid of cells and fills the sequences that bring it in and clear it
 * away. Open passes the processed list to Begin and builds the cells; the open sequence pops them
 * in, and the close sequence collects a flight from each. A card pack's icon outlives those
 * flights and goes to the pack screen, which then closes this one through a callback.
 * RewardUIManager::IsAutoTap is shared state: it is read when the opening is put together and
 * cleared on declining or closing.
 */
#include "game/economy/rewards/GridRewardUI.h"

#include "game/collection/CollectionScreens.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/economy/goods/ShopGood.h"
#include "game/economy/rewards/RewardAnimationComponent.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float BackdropAlpha = 0.97f;
constexpr float BlackFadeOutDuration = 0.2f;
constexpr float FirstFlightAt = 0.65f;
constexpr float FlyStagger = 0.06f;

std::vector<RewardModel> MergeByType(const std::vector<RewardModel>& rewards) {
    std::vector<RewardModel> merged;
    for (const RewardModel& given : rewards) {
        // The fallback comes before the search, so a good that turns into coins joins an existing
        // coin line: 100 Coin1 and a pack replaced by 50 Coin1 give one line of 150.
        const RewardModel reward = RewardInventoryUtil::ApplyCoinFallback(given);
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const RewardModel& line) { return line.GoodType == reward.GoodType; });
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            // Added as double, since two large int amounts could overflow before the rounding.
            same->Amount = RoundToInt(1.0 * same->Amount + reward.Amount);
            same->CoinEquivalent = RoundToInt(1.0 * same->CoinEquivalent + reward.CoinEquivalent);
        }
    }
    return merged;
}

}  // namespace

void GridRewardUI::Open(const GridRewardRequest& request, Action onComplete) {
    // The flag is cleared here too, so that a declined request does not leave auto-tap on for the
    // next one, and the caller still gets its callback.
    if (request.Rewards.empty() || IsOpen()) {
        RewardUIManager::IsAutoTap = false;
        if (onComplete) onComplete();
        return;
    }
    // Goes before BuildRewards, which reads the sorted list.
    Begin(request, ProcessRewards(request.Rewards), std::move(onComplete));
    _hasDescription = !request.Description.empty();
    descriptionText->SetText(request.Description);
    descriptionRoot->SetLocalScale(0);
    BuildRewards();
}

std::vector<RewardModel> GridRewardUI::ProcessRewards(const std::vector<RewardModel>& rewards) {
    std::vector<RewardModel> sorted = IsCoinFallbackEnabled() ? MergeByType(rewards) : rewards;
    SortBy(sorted, [](const RewardModel& reward) { return RewardSortKey(reward.GoodType); });
    return sorted;
}

// Smaller keys come first: Scissors, Hr, Coin1 are shown as Coin1, Hr, Scissors. Other goods
// follow their enum values, which must stay above -1 for this order to hold.
int GridRewardUI::RewardSortKey(GoodType goodType) {
    if (IsCoin(goodType)) return -2;
    return goodType == GoodType::Hr ? -1 : static_cast<int>(goodType);
}

void GridRewardUI::BuildRewards() {
    _items.clear();
    for (const RewardModel& reward : _sortedRewards) {
        const auto cell = RewardAnimationComponent::Build(*rewardsGridContent, {overlayRoot}, reward);
        // A reward without an icon gets no cell but stays in _sortedRewards, so the grid is fitted
        // to the cells and not to the list.
        if (cell) _items.push_back(cell);
    }
    FitGrid(Count(_items));
}

// Each element starts 0.08 s after the one before. With a description and two cells: title at 0,
// description at 0.08, cells at 0.16 and 0.24, prompt at 0.32. Under auto-tap the backdrop and
// words are left out, the cells start at 0, and the end of the sequence stands in for the player's
// tap.
void GridRewardUI::PlayOpenSequence(Sequence sequence) {
    const bool isAutoTap = *RewardUIManager::IsAutoTap;
    float position = 0;
    const auto addNext = [&](Tween popIn) {
        sequence.Insert(position, popIn);
        position += ElementStagger;
    };
    const auto addWords = [&](Ref<Node> words) {
        if (isAutoTap) return;
        addNext(PopIn(words).OnStart([] {
            AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
            HapticManager::Instance()->PlaySoft();
        }));
    };

    if (!isAutoTap) sequence.Insert(0, FadeBackdrop(BackdropAlpha, BlackFadeInDuration));
    addWords(titleRoot);
    if (_hasDescription) addWords(descriptionRoot);
    for (const auto& cell : _items) addNext(cell->Open(ElementPopDuration));
    addWords(tapRoot);
    if (isAutoTap) sequence.OnComplete([this] { OnTap(); });
}

void GridRewardUI::PlayCloseSequence(Sequence sequence) {
    sequence.Insert(0, FadeBackdrop(0, BlackFadeOutDuration));
    if (_hasDescription) sequence.Insert(0.4f, PopOut(descriptionRoot, 0.5f));

    Ref<Node> packTransitionObject;
    float position = FirstFlightAt;
    for (const auto& cell : _items) {
        // Only the first pack is kept for the pack screen; later cells are told so and shrink
        // theirs away. A cell without a flight takes no time slot: coins, pack, Scissors fly at
        // 0.65 s and 0.71 s, with no gap for the pack.
        const auto [flight, pack] = cell->Close(static_cast<bool>(packTransitionObject));
        if (pack) packTransitionObject = pack;
        if (!flight) continue;
        sequence.Insert(position, flight);
        position += FlyStagger;
    }
    sequence.OnComplete([this, packTransitionObject] {
        const auto screens = CollectionSystem::CollectionScreens::Instance();
        if (!packTransitionObject || !screens) return CloseInternal();
        // This screen stays open until the pack screen calls back.
        screens->packOpeningScreen->HandlePacks(
            _sortedRewards, [this] { CloseInternal(); }, packTransitionObject);
    });
}

void GridRewardUI::CloseInternal() {
    RewardUIManager::IsAutoTap = false;
    IRewardUI::CloseInternal();
}

}  // namespace vintral
