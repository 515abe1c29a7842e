#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/json/Record.h"
#include "game/foundation/time/ClockMark.h"

namespace vintral {

/// The one keeper of the windows that a feature's record belongs to (a week of the quest, an offer or a race, a day of
/// the elimination race, a season of the pass) against a clock that is turned back or put right after standing ahead.
///
/// Its rules, which no feature writes again:
/// - Nothing of value in a window is lost: a window left goes aside as it stood, after it has paid what it still owed
///   (queued goods, a win not collected), and comes back as it stood when the clock is in it again.
/// - A window once visited never starts afresh again, so that its goods are paid once: one whose record is no longer
///   kept comes back spent, with nothing left to pay, rather than new.
/// - Two windows are kept over every other, whatever else the clock visits: the one that the clock was in when it was
///   turned back, until the clock is in it or past it again, and the one that it was in when it last moved ahead (so
///   that a clock put a year ahead and then turned back far keeps the window it left). Of the other windows left, the
///   ones left last are kept, and a window far ahead, like any other, displaces none by its distance.
/// - A clock a little behind the record's window (by no more than the feature's bound) leaves the record as it stands.
///
/// What is stored is bounded: at most `MostAside` records aside, and at most `MostSeen` anchors, beyond which the
/// earliest are folded into `seenThrough`, every window at or before which counts as seen.
namespace WindowKeeper {

/// Records kept aside, beside the record of the window the clock is in.
inline constexpr size_t MostAside = ClockMark::MostAside;
/// Anchors of the windows seen, the one the clock is in among them.
inline constexpr size_t MostSeen = 64;

/// What the keeper stores in a feature's record beside the records kept aside (its member `windowsSeen`).
struct Seen {
    /// The anchors of the windows that the clock has been in, in order.
    std::vector<int64_t> anchors;
    /// Every window at or before this anchor counts as seen: the earliest anchors, folded beyond `MostSeen`.
    int64_t seenThrough = 0;
    /// The window that the clock was in when it was turned back, kept aside over every other until the clock is in it
    /// or past it again; 0 for none.
    int64_t turnedBackFrom = 0;
    /// The window that the clock was in when it last moved ahead, kept aside over every other; 0 for none.
    int64_t movedAheadFrom = 0;
    JSON_MEMBERS(anchors, seenThrough, turnedBackFrom, movedAheadFrom)

    bool IsPinned(int64_t anchor) const { return anchor == turnedBackFrom || anchor == movedAheadFrom; }

    bool Has(int64_t anchor) const { return anchor <= seenThrough || std::ranges::binary_search(anchors, anchor); }
};

/// What happens to a feature's record when the clock's window is found.
enum class Arrival {
    /// The record is this window's.
    Same,
    /// The clock stands a little behind the record's window: the record stands as it is.
    Hold,
    /// The record kept aside for this window comes back as it stood.
    Back,
    /// The window was visited before but its record is no longer kept: it comes back with nothing left to pay.
    Spent,
    /// A window never visited: it starts afresh.
    Fresh,
};

/// The policy alone, over anchors: a feature that keeps its windows' records its own way (the pass's seasons) holds a
/// `Book` and applies what it says.
struct Book {
    /// The anchors of the windows whose records are kept aside, the one left last first.
    std::vector<int64_t> aside;
    Seen seen;

    /// What the record of `recordAnchor` does when the clock is in the window of `anchor`.
    Arrival ArrivalAt(int64_t anchor, int64_t recordAnchor, engine::TimeSpan bound) const {
        if (anchor == recordAnchor) return Arrival::Same;
        if (std::ranges::find(aside, anchor) != aside.end()) return Arrival::Back;
        if (recordAnchor > 0 && ClockMark::Holds(recordAnchor, anchor, bound)) return Arrival::Hold;
        return seen.Has(anchor) ? Arrival::Spent : Arrival::Fresh;
    }

    /// The window the clock is in is seen (its first sighting, or a record that predates the keeper).
    void See(int64_t anchor) {
        if (anchor <= 0 || seen.Has(anchor)) return;
        seen.anchors.insert(std::ranges::upper_bound(seen.anchors, anchor), anchor);
        while (seen.anchors.size() > MostSeen) {
            seen.seenThrough = std::max(seen.seenThrough, seen.anchors.front());
            seen.anchors.erase(seen.anchors.begin());
        }
    }

    /// The clock leaves the window of `left` for that of `arrived`: `left` goes aside, `arrived` leaves it if it was
    /// there, and the anchors of the records that are no longer kept are returned, to be dropped.
    std::vector<int64_t> Leave(int64_t left, int64_t arrived) {
        std::erase(aside, arrived);
        if (left > 0) {
            std::erase(aside, left);
            aside.insert(aside.begin(), left);
            See(left);
            if (arrived < left && (seen.turnedBackFrom == 0 || left >= seen.turnedBackFrom)) {
                seen.turnedBackFrom = left;
            }
            if (arrived > left && left >= seen.movedAheadFrom) seen.movedAheadFrom = left;
        }
        if (seen.turnedBackFrom != 0 && arrived >= seen.turnedBackFrom) seen.turnedBackFrom = 0;
        See(arrived);
        std::vector<int64_t> dropped;
        while (aside.size() > MostAside) {
            // The window left longest ago that neither pin holds goes.
            auto last = aside.end() - 1;
            while (last != aside.begin() && seen.IsPinned(*last)) --last;
            dropped.push_back(*last);
            aside.erase(last);
        }
        return dropped;
    }
};

/// How a feature's record meets the keeper. The record has the members `keptAside` (the texts of the records kept
/// aside, the one left last first) and `windowsSeen`.
template <class Record>
struct Rules {
    /// A record's window, as its anchor's ticks; 0 or less for none.
    std::function<int64_t(const Record&)> anchorOf;
    /// Pays what the window being left still owes, before it goes aside: queued goods, a win not collected.
    std::function<void(Record&)> settle = [](Record&) {};
    /// Makes the record the feature's new one for the window of this anchor, its anchor among it. The keeper's own
    /// members are put back after it.
    std::function<void(Record&, int64_t anchor)> fresh;
    /// Leaves nothing to pay in a fresh record of a window that was visited before.
    std::function<void(Record&)> spend;
    /// How far behind the record's window the clock may stand and the record hold.
    engine::TimeSpan bound = ClockMark::Bound();
};

/// The records kept aside in `record`, the one left last first; a text that does not read as the record is none.
template <class Record>
std::vector<Record> ReadAside(const Record& record, const Rules<Record>& rules) {
    std::vector<Record> aside;
    if (!record.keptAside) return aside;
    for (const std::string& text : *record.keptAside) {
        std::optional<Record> left = engine::TryFromJson<Record>(text);
        if (!left || rules.anchorOf(*left) <= 0) continue;
        const int64_t anchor = rules.anchorOf(*left);
        if (std::ranges::any_of(aside, [&](const Record& kept) { return rules.anchorOf(kept) == anchor; })) continue;
        left->keptAside.reset();
        left->windowsSeen.reset();
        aside.push_back(std::move(*left));
    }
    return aside;
}

/// The policy's book of `record`: what it keeps aside, and the windows seen, the record's own among them.
template <class Record>
Book BookOf(const Record& record, const std::vector<Record>& aside, const Rules<Record>& rules) {
    Book book;
    book.seen = record.windowsSeen.value_or(Seen());
    std::ranges::sort(book.seen.anchors);
    for (const Record& left : aside) {
        book.aside.push_back(rules.anchorOf(left));
        book.See(rules.anchorOf(left));
    }
    book.See(rules.anchorOf(record));
    return book;
}

/// Brings the record to the window of `anchor` by the rules above, and says what it did; the caller saves the record
/// (one save, so that a kill sees the whole move or none of it) unless it was Same or Hold.
template <class Record>
Arrival Arrive(Record& record, int64_t anchor, const Rules<Record>& rules) {
    std::vector<Record> aside = ReadAside(record, rules);
    Book book = BookOf(record, aside, rules);
    const int64_t left = rules.anchorOf(record);
    const Arrival arrival = book.ArrivalAt(anchor, left, rules.bound);
    if (arrival == Arrival::Same || arrival == Arrival::Hold) return arrival;
    if (left > 0) {
        rules.settle(record);
        Record kept = record;
        kept.keptAside.reset();
        kept.windowsSeen.reset();
        std::erase_if(aside, [&](const Record& r) { return rules.anchorOf(r) == left; });
        aside.insert(aside.begin(), std::move(kept));
    }
    std::optional<Record> back;
    if (arrival == Arrival::Back) {
        const auto found = std::ranges::find_if(aside, [&](const Record& r) { return rules.anchorOf(r) == anchor; });
        back = std::move(*found);
        aside.erase(found);
    }
    for (const int64_t dropped : book.Leave(left, anchor)) {
        std::erase_if(aside, [&](const Record& r) { return rules.anchorOf(r) == dropped; });
    }
    if (back) {
        record = std::move(*back);
    } else {
        rules.fresh(record, anchor);
        if (arrival == Arrival::Spent) rules.spend(record);
    }
    std::vector<std::string> texts;
    for (const Record& kept : aside) texts.push_back(engine::ToJson(kept));
    record.keptAside = std::move(texts);
    record.windowsSeen = book.seen;
    return arrival;
}

/// What `Arrive` would do, without doing it.
template <class Record>
Arrival ArrivalAt(const Record& record, int64_t anchor, const Rules<Record>& rules) {
    const std::vector<Record> aside = ReadAside(record, rules);
    return BookOf(record, aside, rules).ArrivalAt(anchor, rules.anchorOf(record), rules.bound);
}

/// Forgets every window but the record's own: a reset from the developer's console starts the feature afresh.
template <class Record>
void Forget(Record& record) {
    record.keptAside.reset();
    record.windowsSeen.reset();
}

}  // namespace WindowKeeper

}  // namespace vintral
