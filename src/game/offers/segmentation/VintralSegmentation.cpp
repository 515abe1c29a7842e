/*
 * Keeps the purchase history as a map from UTC ticks to price, loads it on first use and writes it
 * back as a JSON list. Most statistics take their prices from one shared helper, which prunes old
 * entries, limits the window and filters by age; the average of the largest purchases repeats
 * those steps because it sorts by price. Choosing a segment turns the remote's method into one
 * value and looks for the first bounds that hold it, or counts purchases separately for each
 * candidate. The map and the pruning flag are shared static state, and changes reach the saved
 * data only through an explicit save.
 */
#include "game/offers/segmentation/VintralSegmentation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "services/publisher/LtvManager.h"

namespace vintral {
namespace {

struct PurchaseEntry {
    int64_t Ticks = 0;
    double Price = 0;
    JSON_MEMBERS(Ticks, Price)

    DateTime ToDateTime() const { return DateTime(Ticks, DateKind::Utc); }
};

struct PurchaseListData {
    std::vector<PurchaseEntry> entries;
    JSON_MEMBERS(entries)
};

constexpr int DefaultDayWindow = 30;
constexpr int DummyMaxDaysAgo = 120;
constexpr double DummyMaxPrice = 54.9;
// The log texts of the test print spell this range out as 10-40, so they have to change together
// with these two constants.
constexpr double DummyRangeMin = 10;
constexpr double DummyRangeMax = 40;

/// Purchase time in UTC ticks to price, oldest first; nothing until the history is loaded.
Static<std::optional<std::map<int64_t, double>>> s_purchaseList;
// Becomes true once pruning has run against the server's time. Until then each statistic tries
// again.
Static<bool> s_isUptoDate{false};

// Loading comes first, so the optional behind the second dereference holds a map. The reference
// points into the shared map, and edits through it change the history itself.
std::map<int64_t, double>& History() {
    VintralSegmentation::EnsureLoaded(false);
    return **s_purchaseList;
}

/// The prices of the window's entries in time order, after the frame that every statistic shares: pruning, the window
/// cut to its longest, and nothing at all for a window of no days.
std::vector<double> PricesInWindow(float dayWindow) {
    // Pruning comes before the loop below, since it erases from the same map.
    VintralSegmentation::RefreshPurchaseList();
    if (dayWindow > static_cast<float>(VintralSegmentation::MaxDayWindow)) {
        dayWindow = static_cast<float>(VintralSegmentation::MaxDayWindow);
    } else if (dayWindow <= 0) {
        return {};
    }
    // The device's clock is good enough here, because it only decides which entries this one
    // result counts. Erasing entries waits for the server's time instead.
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    std::vector<double> prices;
    for (const auto& [ticks, price] : History()) {
        // An age exactly equal to the window still counts, and so does an entry dated later than
        // now, whose age is negative.
        if ((now - DateTime(ticks, DateKind::Utc)).TotalDays() <= dayWindow) prices.push_back(price);
    }
    return prices;
}

// For example, 4.994 becomes 499.4, then 499, then 4.99. Under the default rounding mode an exact
// half goes to the even cent.
double RoundToCents(double value) {
    return std::nearbyint(value * 100) / 100;
}

// Counts equal prices after rounding and returns the most frequent, or 0 for an empty list. Prices
// of 1.99, 4.99, 4.99 and 1.99 give two counts of 2, and the result is 4.99, because its first
// appearance came later.
double ModeOf(const std::vector<double>& prices) {
    // Each rounded price with its count, in the order of its first appearance.
    std::vector<std::pair<double, int>> counts;
    for (const double price : prices) {
        // Both sides of the comparison below went through the same rounding, which is what makes
        // an exact comparison of doubles work.
        const double rounded = RoundToCents(price);
        auto found =
            std::find_if(counts.begin(), counts.end(), [&](const auto& count) { return count.first == rounded; });
        if (found == counts.end()) {
            counts.emplace_back(rounded, 1);
        } else {
            ++found->second;
        }
    }
    double mode = 0;
    int best = 0;
    // Walking backwards with a strict comparison settles ties: the price that first appeared
    // latest is met first, and an equal count does not replace it.
    for (auto count = counts.rbegin(); count != counts.rend(); ++count) {
        if (count->second > best) {
            best = count->second;
            mode = count->first;
        }
    }
    return mode;
}

}  // namespace

// Does nothing when a list is already in memory, unless forced. A forced load replaces that list,
// so changes that were not saved are lost. Of saved entries with the same ticks, the first one is
// kept.
void VintralSegmentation::EnsureLoaded(bool forceLoad) {
    if (s_purchaseList->has_value() && !forceLoad) return;
    std::map<int64_t, double> list;
    const PurchaseListData data =
        PlayerData::IAPHistory.Load<PurchaseListData>("[VintralSegmentation] Failed to load the purchases: ", {});
    for (const PurchaseEntry& entry : data.entries) list.try_emplace(entry.Ticks, entry.Price);
    *s_purchaseList = std::move(list);
}

// The time is converted to UTC before it becomes the key, so the map's order is the true order of
// purchase. A tick that is already present keeps its earlier price.
void VintralSegmentation::AddToPurchaseList(DateTime purchaseDate, double purchasePrice) {
    std::map<int64_t, double>& list = History();
    list.try_emplace(purchaseDate.ToUtc().Ticks(), purchasePrice);
    // The map starts with its oldest entry. With 1000 entries stored, one more makes 1001 and the
    // first is dropped, which is the new one itself if its date is the earliest.
    if (static_cast<int>(list.size()) > MaxListSize) list.erase(list.begin());
    SaveToPlayerData();
}

// Writes the whole list each time. The history has to be loaded before this is called, since one
// that is not loaded is written as an empty list.
void VintralSegmentation::SaveToPlayerData() {
    PurchaseListData data;
    if (s_purchaseList->has_value()) {
        for (const auto& [ticks, price] : **s_purchaseList) data.entries.push_back({ticks, price});
    }
    PlayerData::IAPHistory.Set(engine::ToJson(data));
}

void VintralSegmentation::RefreshPurchaseList() {
    if (*s_isUptoDate) return;
    const std::optional<DateTime> serverNow = ServerTimeProvider::TryGetServerUtcNow();
    // Returning without setting the flag leaves the pruning to a later call, when the server's
    // time may be known.
    if (!serverNow) return;
    const int64_t oldest = serverNow->AddDays(-MaxDayWindow).ToUtc().Ticks();
    std::map<int64_t, double>& list = History();
    // An entry exactly at the limit stays, because lower_bound stops at the first key that is not
    // less. The erased entries leave the saved data with the next save, not here.
    list.erase(list.begin(), list.lower_bound(oldest));
    *s_isUptoDate = true;
}

double VintralSegmentation::GetLtv(float dayWindow) {
    double sum = 0;
    for (const double price : PricesInWindow(dayWindow)) sum += price;
    return sum;
}

double VintralSegmentation::GetAverageSale(float dayWindow) {
    double sum = 0;
    int count = 0;
    for (const double price : PricesInWindow(dayWindow)) {
        // Entries without a positive price are left out of both sum and count: 0, 4 and 6 average
        // to 5. The count in the condition below avoids dividing by zero.
        if (price <= 0) continue;
        sum += price;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

double VintralSegmentation::GetBiggestSale(float dayWindow) {
    double biggest = 0;
    for (const double price : PricesInWindow(dayWindow)) biggest = std::max(biggest, price);
    return biggest;
}

double VintralSegmentation::GetSmallestSale(float dayWindow) {
    // The optional separates "no paid purchase yet" from a real minimum. Starting at 0 would let
    // no price be smaller.
    std::optional<double> smallest;
    for (const double price : PricesInWindow(dayWindow)) {
        if (price > 0 && (!smallest || price < *smallest)) smallest = price;
    }
    return smallest.value_or(0);
}

double VintralSegmentation::GetModeValue(float dayWindow) {
    return ModeOf(PricesInWindow(dayWindow));
}

double VintralSegmentation::GetModeValueInRange(float dayWindow, double minValue, double maxValue) {
    std::vector<double> prices = PricesInWindow(dayWindow);
    // Both bounds belong to the range. Filtering before the count means that a more frequent price
    // outside the range cannot win.
    std::erase_if(prices, [&](double price) { return price < minValue || price > maxValue; });
    return ModeOf(prices);
}

int VintralSegmentation::GetTotalSaleCount(float dayWindow) {
    // Entries with a price of 0 are counted too, unlike in the average.
    return static_cast<int>(PricesInWindow(dayWindow).size());
}

int VintralSegmentation::GetTotalSaleCountInRange(float dayWindow, double minValue, double maxValue) {
    const std::vector<double> prices = PricesInWindow(dayWindow);
    return static_cast<int>(std::count_if(prices.begin(), prices.end(),
                                          [&](double price) { return minValue <= price && price <= maxValue; }));
}

// Averages the largest paid purchases in the window, at most five. For 1, 2, 3, 4, 5 and 6 it
// takes 6 down to 2 and returns 20 / 5 = 4; with only three paid purchases it divides by 3.
double VintralSegmentation::GetAvgOfMaxPurchases(float dayWindow) {
    RefreshPurchaseList();
    if (dayWindow > static_cast<float>(MaxDayWindow)) {
        dayWindow = static_cast<float>(MaxDayWindow);
    } else if (dayWindow <= 0) {
        return 0;
    }
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    const std::vector<std::pair<int64_t, double>> sorted = SortWithPrice();
    double sum = 0;
    int taken = 0;
    for (auto entry = sorted.rbegin(); entry != sorted.rend() && taken < TopNForAvgOfMax; ++entry) {
        const bool inWindow = (now - DateTime(entry->first, DateKind::Utc)).TotalDays() <= dayWindow;
        // Skipped entries do not use up one of the five places, so the walk goes on to cheaper
        // ones that qualify.
        if (!inWindow || entry->second <= 0) continue;
        sum += entry->second;
        ++taken;
    }
    return taken == 0 ? 0 : sum / taken;
}

std::vector<std::pair<int64_t, double>> VintralSegmentation::SortWithPrice() {
    const std::map<int64_t, double>& list = History();
    std::vector<std::pair<int64_t, double>> sorted(list.begin(), list.end());
    // The copy starts in the map's time order, and the stable sort is what keeps that order among
    // equal prices.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return sorted;
}

void VintralSegmentation::InitVintralLtv() {
    if (!History().empty()) return;
    const double price = OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue;
    // The entry is dated now, so it falls inside even a short window. It is stored for a revenue
    // of 0 as well, after which the history is no longer empty and a repeated call does nothing.
    History().try_emplace(ServerTimeProvider::UtcNowOrDevice().ToUtc().Ticks(), price);
    SaveToPlayerData();
}

// Saves the empty list before the forced load, which would otherwise bring the old purchases back.
void VintralSegmentation::ResetSegmentationData() {
    *s_purchaseList = std::map<int64_t, double>();
    SaveToPlayerData();
    EnsureLoaded(true);
}

float VintralSegmentation::SegmentationDayWindow() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    return static_cast<float>(hub ? hub->dayWindowForSegmentation : DefaultDayWindow);
}

double VintralSegmentation::GetSegmentValue(SegmentationMethod method, float dayWindow) {
    switch (method) {
        case SegmentationMethod::Ltv: return GetLtv(dayWindow);
        case SegmentationMethod::AverageSale: return GetAverageSale(dayWindow);
        case SegmentationMethod::BiggestSale: return GetBiggestSale(dayWindow);
        case SegmentationMethod::SmallestSale: return GetSmallestSale(dayWindow);
        case SegmentationMethod::ModeValue:
        // This function receives no bounds, so the ranged mode is answered with the plain one.
        case SegmentationMethod::ModeValueInRange: return GetModeValue(dayWindow);
        case SegmentationMethod::TotalSaleCount: return GetTotalSaleCount(dayWindow);
        case SegmentationMethod::TotalSaleCountInRange: return 0;
        case SegmentationMethod::AvgOfMaxPurchases: return GetAvgOfMaxPurchases(dayWindow);
    }
    // Reached when the method holds a number outside the enum.
    return 0;
}

std::optional<size_t> VintralSegmentation::ChooseSegment(SegmentationMethod method,
                                                         const std::vector<std::optional<SegmentBounds>>& candidates,
                                                         bool upperInclusive, std::string_view ownerName) {
    const float window = SegmentationDayWindow();
    if (method == SegmentationMethod::TotalSaleCountInRange) {
        std::optional<size_t> chosen;
        int best = 0;
        for (size_t index = 0; index < candidates.size(); ++index) {
            // Null candidates are skipped but keep their place, so the returned index fits the
            // caller's own list.
            if (!candidates[index]) continue;
            const int score = GetTotalSaleCountInRange(window, candidates[index]->min, candidates[index]->max);
            // The strict comparison gives a tie to the earlier candidate, and a candidate with no
            // purchases in its bounds is never chosen.
            if (score > best) {
                best = score;
                chosen = index;
            }
        }
        return chosen;
    }
    if (method == SegmentationMethod::ModeValueInRange) {
        Log::Error(
            "[{}] Change your remote! SegmentationMethod.ModeValueInRange is currently not supported. Falling back to "
            "ModeValue segmentation.",
            ownerName);
    }
    // One value serves all candidates, so their order decides where bounds overlap. With bounds 0
    // to 5 and 5 to 10, a value of 5 picks the first when the upper bound is inclusive and the
    // second when it is not.
    const double value = GetSegmentValue(method, window);
    for (size_t index = 0; index < candidates.size(); ++index) {
        const std::optional<SegmentBounds>& bounds = candidates[index];
        if (!bounds || value < bounds->min) continue;
        if (upperInclusive ? value <= bounds->max : value < bounds->max) return index;
    }
    return std::nullopt;
}

void VintralSegmentation::PrintPurchaseList() {
    std::string text;
    double total = 0;
    for (const auto& [ticks, price] : History()) {
        text += fmt::format("Purchase Date: {}, Price: {}\n", DateTime(ticks, DateKind::Utc).ToIso(), price);
        total += price;
    }
    text += fmt::format("Total spending: {} from {} purchases.", total, History().size());
    Log::Info("{}", text);
}

void VintralSegmentation::Testing_AddDummyData(int dummyCount) {
    EnsureLoaded(false);
    // The cap matches the list's own limit, as more entries would only push each other out. Each
    // one is added through the normal path and so is saved separately.
    const int count = std::min(dummyCount, MaxListSize);
    for (int index = 0; index < count; ++index) {
        const DateTime date = DateTime::UtcNow()
                                  .AddDays(-Random::Range(0, DummyMaxDaysAgo))
                                  .AddSeconds(-Random::Range(0, 24) * 3600.0 - Random::Range(0, 60) * 60.0);
        // Rounds to one decimal: a random 0.2 gives 109.8, then 110, then a price of 11.
        const double price = std::nearbyint(Random::Shared().NextDouble() * DummyMaxPrice * 10) / 10;
        AddToPurchaseList(date, price);
    }
}

void VintralSegmentation::Testing_EachMethodResult(int timeWindow) {
    const auto window = static_cast<float>(timeWindow);
    Log::Info("LTV: {}", GetLtv(window));
    Log::Info("Average Sale: {}", GetAverageSale(window));
    Log::Info("Biggest Sale: {}", GetBiggestSale(window));
    Log::Info("Smallest Sale: {}", GetSmallestSale(window));
    Log::Info("Mode Value: {}", GetModeValue(window));
    Log::Info("Mode Value In Range (10-40): {}", GetModeValueInRange(window, DummyRangeMin, DummyRangeMax));
    Log::Info("Total Sale Count: {}", GetTotalSaleCount(window));
    Log::Info("Total Sale Count In Range (10-40): {}", GetTotalSaleCountInRange(window, DummyRangeMin, DummyRangeMax));
    Log::Info("Avg Of Max {} Purchases: {}", TopNForAvgOfMax, GetAvgOfMaxPurchases(window));
}

void VintralSegmentation::Testing_ClearData() {
    ResetSegmentationData();
}

// PurchaseListData is visible only in this file, so the reader that needs the type has to be
// defined here.
Reading PlayerData::Reads::IAPHistory(std::string_view text, std::string* rewritten) {
    return ReadingOf<PurchaseListData>(text, rewritten);
}

}  // namespace vintral
