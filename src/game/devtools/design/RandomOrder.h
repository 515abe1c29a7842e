#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace vintral {

/// Puts the list in a new order each time, seeded from the clock: each entry gets a random key, and a stable sort by
/// the keys keeps entries with equal keys in their order.
template <class T>
void PutInRandomOrder(std::vector<T>& list) {
    engine::RandomGenerator random(std::chrono::system_clock::now().time_since_epoch().count());
    std::vector<std::pair<int, T>> keyed;
    for (T& entry : list) keyed.emplace_back(random.Range(0, std::numeric_limits<int>::max()), std::move(entry));
    std::ranges::stable_sort(keyed, {}, &std::pair<int, T>::first);
    for (size_t index = 0; index < list.size(); ++index) list[index] = std::move(keyed[index].second);
}

}  // namespace vintral
