#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace vintral {

namespace detail {
/// Every table that exists, for the check that a join names a real place and for listing what nobody joined.
struct SlotTableInfo {
    std::string_view table;
    std::span<const std::string> names;
    std::function<bool(std::string_view)> isJoined;
};
void RegisterSlotTable(const SlotTableInfo* info);
void UnregisterSlotTable(const SlotTableInfo* info);
[[noreturn]] void ThrowUnknownSlot(std::string_view table, std::string_view name);
}  // namespace detail

/// Every table that exists, in no particular order.
std::vector<const detail::SlotTableInfo*> AllSlotTables();

/// A step of the caller's own in a table's order: it runs right after the row `after`, whether or not anybody joined
/// that row.
struct OwnStep {
    std::string_view after;
    std::function<void()> run;
};

/// An order that the design fixes across features, as a table of named places. A feature joins a place by name from
/// its own folder, for as long as its owner lives; the caller runs the table, and each place that somebody joined
/// runs in its row. A place that nobody joined is skipped, so a hook runs only where its manager exists.
///
///     inline SlotTable<int> LevelWon{"LevelWon", {"RainbowYarn", "Collection"}};
///     LevelWon.Join("Collection", *this, [this](int level) { Count(level); });   // from the collection's folder
///     LevelWon.Run(level);                                                           // where the level is won
///
/// A table is a global: its joins are a static that the app's end puts back.
/// `SlotChain` is the same with places that answer whether they handled the call (a rescue chain), and `SlotList`
/// has places that each make something (a landing step, a row of a screen), collected in the table's order.
template <class Result, class... Args>
class BasicSlotTable {
public:
    using Action = std::function<Result(Args...)>;

    BasicSlotTable(std::string_view table, std::initializer_list<std::string_view> names)
        : BasicSlotTable(table, std::span<const std::string_view>(names.begin(), names.size())) {}
    /// Tables that share an order take their rows from one list.
    BasicSlotTable(std::string_view table, std::span<const std::string_view> names)
        : _names(names.begin(), names.end()), _info{table, _names, [this](std::string_view name) {
                                                        return IsJoined(name);
                                                    }} {
        detail::RegisterSlotTable(&_info);
    }
    ~BasicSlotTable() { detail::UnregisterSlotTable(&_info); }
    BasicSlotTable(const BasicSlotTable&) = delete;
    BasicSlotTable& operator=(const BasicSlotTable&) = delete;

    /// Joins a place for as long as `owner` lives. A place may be joined by several owners: they run in join order.
    /// A name that the table does not hold is a fault.
    void Join(std::string_view name, engine::Owner owner, Action action) {
        const size_t row = RowOf(name);
        if (row == _names.size()) detail::ThrowUnknownSlot(_info.table, name);
        Prune();
        _joins->push_back({row, std::move(owner), std::make_shared<Action>(std::move(action))});
    }

    /// Runs every joined place in the table's order, over a snapshot: a place that joins or dies meanwhile changes
    /// only the next run.
    void Run(Args... args) requires std::same_as<Result, void> {
        for (const auto& join : Snapshot()) {
            if (join.owner.IsAlive()) (*join.action)(args...);
        }
    }

    /// Runs every joined place in the table's order, with the caller's own steps in their places between them.
    void RunWith(std::initializer_list<OwnStep> own, Args... args) requires std::same_as<Result, void> {
        std::vector<size_t> ownRows;
        for (const OwnStep& step : own) {
            ownRows.push_back(RowOf(step.after));
            if (ownRows.back() == _names.size()) detail::ThrowUnknownSlot(_info.table, step.after);
        }
        const std::vector<Joined> joined = Snapshot();
        auto next = joined.begin();
        for (size_t row = 0; row < _names.size(); ++row) {
            for (; next != joined.end() && next->row == row; ++next) {
                if (next->owner.IsAlive()) (*next->action)(args...);
            }
            size_t index = 0;
            for (const OwnStep& step : own) {
                if (ownRows[index++] == row) step.run();
            }
        }
    }

    /// Runs the places in order until one answers that it handled the call.
    bool RunUntilHandled(Args... args) requires std::same_as<Result, bool> {
        for (const auto& join : Snapshot()) {
            if (join.owner.IsAlive() && (*join.action)(args...)) return true;
        }
        return false;
    }

    /// The name of the first place that answers that it handled the call, or an empty name.
    std::string_view FirstHandling(Args... args) requires std::same_as<Result, bool> {
        for (const auto& join : Snapshot()) {
            if (join.owner.IsAlive() && (*join.action)(args...)) return _names[join.row];
        }
        return {};
    }

    /// Runs only the place `name`, until one of its joins answers that it handled the call. An empty name is none.
    bool RunOneUntilHandled(std::string_view name, Args... args) requires std::same_as<Result, bool> {
        if (name.empty()) return false;
        const size_t row = RowOf(name);
        if (row == _names.size()) detail::ThrowUnknownSlot(_info.table, name);
        for (const auto& join : Snapshot()) {
            if (join.row == row && join.owner.IsAlive() && (*join.action)(args...)) return true;
        }
        return false;
    }

    /// What each joined place makes, in the table's order.
    std::vector<Result> Collect(Args... args) requires(!std::same_as<Result, void> && !std::same_as<Result, bool>) {
        return CollectWhere([](std::string_view) { return true; }, args...);
    }

    /// What each joined place whose name `keep` takes makes, in the table's order.
    std::vector<Result> CollectWhere(const std::function<bool(std::string_view)>& keep,
                                     Args... args) requires(!std::same_as<Result, void> &&
                                                            !std::same_as<Result, bool>) {
        std::vector<Result> made;
        for (const auto& join : Snapshot()) {
            if (join.owner.IsAlive() && keep(_names[join.row])) made.push_back((*join.action)(args...));
        }
        return made;
    }

    bool IsJoined(std::string_view name) const {
        const size_t row = RowOf(name);
        for (const auto& join : *_joins) {
            if (join.row == row && join.owner.IsAlive()) return true;
        }
        return false;
    }

    std::string_view Table() const { return _info.table; }
    std::span<const std::string> Names() const { return _names; }

private:
    struct Joined {
        size_t row;
        engine::Owner owner;
        std::shared_ptr<Action> action;
    };

    size_t RowOf(std::string_view name) const {
        for (size_t row = 0; row < _names.size(); ++row) {
            if (_names[row] == name) return row;
        }
        return _names.size();
    }

    void Prune() {
        std::erase_if(*_joins, [](const Joined& join) { return !join.owner.IsAlive(); });
    }

    std::vector<Joined> Snapshot() {
        Prune();
        std::vector<Joined> ordered = *_joins;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Joined& a, const Joined& b) { return a.row < b.row; });
        return ordered;
    }

    std::vector<std::string> _names;
    detail::SlotTableInfo _info;
    mutable engine::Static<std::vector<Joined>> _joins;
};

template <class... Args>
using SlotTable = BasicSlotTable<void, Args...>;
template <class... Args>
using SlotChain = BasicSlotTable<bool, Args...>;
template <class Made, class... Args>
using SlotList = BasicSlotTable<Made, Args...>;

}  // namespace vintral
