#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/json/Record.h"

namespace vintral {

/// The rule that every saved mark of the clock keeps against a clock turned back or put right: a last login or claim,
/// and the anchor of a day's or a week's window.
///
/// A clock behind a mark by no more than the bound leaves the mark as it stands: the clock is taken for a little
/// wrong. Further behind, the mark gives way to the clock, but is kept aside rather than lost, and is the mark again
/// as soon as the clock reaches it: a clock turned back however far finds the mark as it stood when it comes back, and
/// a clock put right after standing far ahead starts again from where it is now, so that a real absence or a real new
/// window after it counts once. Where a remote backend answers, the clock is the backend's, and a device clock that is
/// wrong never moves a mark.
namespace ClockMark {

/// How far behind a mark the clock may stand and the mark hold.
inline engine::TimeSpan Bound() {
    return engine::TimeSpan::FromDays(7);
}

/// Whether the clock stands behind the mark by more than the bound, so that the mark gives way.
inline bool GivesWay(int64_t markTicks, int64_t nowTicks, engine::TimeSpan bound = Bound()) {
    return markTicks > nowTicks && markTicks - nowTicks > bound.Ticks();
}

/// Whether the clock stands behind the mark by no more than the bound, so that the mark holds.
inline bool Holds(int64_t markTicks, int64_t nowTicks, engine::TimeSpan bound = Bound()) {
    return markTicks > nowTicks && !GivesWay(markTicks, nowTicks, bound);
}

/// At most this many marks are kept aside; beyond it, the one furthest from the clock goes, which it is the least
/// likely to come back to: of the marks of a moment, all ahead of the clock, the one furthest ahead; of the windows,
/// the one furthest either way from the window that the record is in, so that the windows just played stay.
inline constexpr size_t MostAside = 4;

/// Settles a mark of one moment against the clock: the marks kept aside that the clock has reached are the mark again
/// (the latest of them), and a mark that gives way goes aside and is the clock's time now. Whether anything changed.
inline bool Settle(int64_t& markTicks, std::optional<std::vector<int64_t>>& asideTicks, int64_t nowTicks,
                   engine::TimeSpan bound = Bound()) {
    const int64_t mark = markTicks;
    std::vector<int64_t> aside = asideTicks.value_or(std::vector<int64_t>());
    const std::vector<int64_t> before = aside;
    for (const int64_t ticks : aside) {
        if (ticks <= nowTicks) markTicks = std::max(markTicks, ticks);
    }
    std::erase_if(aside, [nowTicks](int64_t ticks) { return ticks <= nowTicks; });
    if (GivesWay(markTicks, nowTicks, bound)) {
        aside.push_back(markTicks);
        markTicks = nowTicks;
    }
    std::ranges::sort(aside);
    aside.erase(std::unique(aside.begin(), aside.end()), aside.end());
    if (aside.size() > MostAside) aside.resize(MostAside);
    const bool changed = markTicks != mark || aside != before;
    if (changed) asideTicks = std::move(aside);
    return changed;
}

/// What a window's saved record does when the clock's window is another one than the record's.
enum class WindowMove {
    /// The record is this window's.
    Same,
    /// A record kept aside is this window's: it comes back, and the one that was left goes aside.
    Restore,
    /// The clock stands a little behind the record's window: the record stands as it is.
    Hold,
    /// The record goes aside, and the window starts afresh.
    Start,
};

/// Where the clock's window (by its anchor) stands against the record's, and whether a record kept aside is its own.
inline WindowMove MoveTo(int64_t anchorTicks, int64_t recordAnchorTicks, bool asideIsThisWindows,
                         engine::TimeSpan bound = Bound()) {
    if (recordAnchorTicks == anchorTicks) return WindowMove::Same;
    if (asideIsThisWindows) return WindowMove::Restore;
    if (Holds(recordAnchorTicks, anchorTicks, bound)) return WindowMove::Hold;
    return WindowMove::Start;
}

/// The records of windows that the clock left, which a record keeps as their texts in its member `keptAside`; a text
/// that does not read as the record is none. `anchorOf` gives a record's window as its anchor's ticks.
template <class Record, class AnchorOf>
std::vector<Record> ReadAside(const Record& record, AnchorOf anchorOf) {
    std::vector<Record> aside;
    if (!record.keptAside) return aside;
    for (const std::string& text : *record.keptAside) {
        std::optional<Record> left = engine::TryFromJson<Record>(text);
        if (!left || anchorOf(*left) <= 0) continue;
        left->keptAside.reset();
        aside.push_back(std::move(*left));
    }
    return aside;
}

template <class Record, class AnchorOf>
bool HasAside(const Record& record, int64_t anchorTicks, AnchorOf anchorOf) {
    for (const Record& left : ReadAside(record, anchorOf)) {
        if (anchorOf(left) == anchorTicks) return true;
    }
    return false;
}

/// Keeps these records aside in `record`: one a window, the latest given first, and those furthest from the record's
/// own window dropped beyond `MostAside`.
template <class Record, class AnchorOf>
void WriteAside(Record& record, std::vector<Record> aside, AnchorOf anchorOf) {
    std::vector<Record> kept;
    for (Record& left : aside) {
        const bool known = std::ranges::any_of(kept, [&](const Record& k) { return anchorOf(k) == anchorOf(left); });
        if (!known && anchorOf(left) > 0) kept.push_back(std::move(left));
    }
    const int64_t here = anchorOf(record);
    const auto distance = [&](const Record& left) {
        const int64_t ticks = anchorOf(left);
        return ticks > here ? ticks - here : here - ticks;
    };
    std::ranges::sort(kept, [&](const Record& a, const Record& b) {
        return distance(a) != distance(b) ? distance(a) < distance(b) : anchorOf(a) < anchorOf(b);
    });
    if (kept.size() > MostAside) kept.resize(MostAside);
    std::ranges::sort(kept, [&](const Record& a, const Record& b) { return anchorOf(a) < anchorOf(b); });
    std::vector<std::string> texts;
    for (Record& left : kept) {
        left.keptAside.reset();
        texts.push_back(engine::ToJson(left));
    }
    record.keptAside = std::move(texts);
}

/// Keeps the record as it stands aside in itself, before its window starts afresh.
template <class Record, class AnchorOf>
void SetAside(Record& record, AnchorOf anchorOf) {
    std::vector<Record> aside = ReadAside(record, anchorOf);
    Record left = record;
    left.keptAside.reset();
    aside.insert(aside.begin(), std::move(left));
    WriteAside(record, std::move(aside), anchorOf);
}

/// The record becomes the one kept aside for this window, and the one that was left goes aside. Whether there was one.
template <class Record, class AnchorOf>
bool Restore(Record& record, int64_t anchorTicks, AnchorOf anchorOf) {
    std::vector<Record> aside = ReadAside(record, anchorOf);
    const auto found = std::ranges::find_if(aside, [&](const Record& left) { return anchorOf(left) == anchorTicks; });
    if (found == aside.end()) return false;
    Record back = std::move(*found);
    aside.erase(found);
    Record left = record;
    left.keptAside.reset();
    aside.insert(aside.begin(), std::move(left));
    WriteAside(back, std::move(aside), anchorOf);
    record = std::move(back);
    return true;
}

}  // namespace ClockMark

}  // namespace vintral
