#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/json/Record.h"

namespace vintral {

/// The rule that every saved mark of a moment keeps against a clock turned back or put right: a last login or claim.
/// The records of a day's, a week's or a season's window keep theirs by `WindowKeeper`.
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

/// At most this many marks are kept aside; beyond it, the one furthest ahead of the clock goes, which it is the least
/// likely to come back to.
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

}  // namespace ClockMark

}  // namespace vintral
