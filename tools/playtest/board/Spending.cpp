#include "playtest/board/Spending.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

namespace playtest {

int KeepOnPrice(const LevelPrices& prices, int paid) {
    return prices.firstPrice + prices.priceStep * std::min(paid, prices.priceSteps);
}

std::optional<SpendingLevel> NextSpendingLevel(int coins, int ceiling, const LevelPrices& prices, int mostLevels) {
    if (coins <= ceiling) return std::nullopt;
    // A breadth-first search over the balance, each level a step; a balance remembers the first level of the way to
    // it. Wins only add, so the balances searched stay within the wins that the levels allow.
    struct Reached {
        int levels = 0;
        SpendingLevel first;
    };
    std::unordered_map<int, Reached> reached{{coins, {}}};
    std::deque<int> queue{coins};
    while (!queue.empty()) {
        const int balance = queue.front();
        queue.pop_front();
        const Reached from = reached.at(balance);
        if (from.levels >= mostLevels) continue;
        std::vector<std::pair<int, SpendingLevel>> next{{balance + prices.earning, {}}};
        int left = balance;
        for (int paid = 0; paid < prices.mostKeepOns && left >= KeepOnPrice(prices, paid); ++paid) {
            left -= KeepOnPrice(prices, paid);
            next.push_back({left, {paid + 1}});
        }
        for (const auto& [after, level] : next) {
            if (reached.contains(after)) continue;
            const SpendingLevel first = from.levels == 0 ? level : from.first;
            if (after <= ceiling) return first;
            reached.emplace(after, Reached{from.levels + 1, first});
            queue.push_back(after);
        }
    }
    return std::nullopt;
}

}  // namespace playtest
