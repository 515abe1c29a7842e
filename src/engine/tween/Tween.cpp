/*
 * Keeps the list of running animations and gives out handles that hold only an id. Each call on a
 * handle looks the id up and does nothing if the animation is gone. Sequences are animations
 * without a motion that adopt others as children; from then on the parent drives them. Step
 * advances what is not nested and afterwards clears out what has died, so it is the one place
 * where entries leave the list.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/tween/Animation.h"

namespace engine {
namespace {

struct Entry {
    uint64_t id;
    std::shared_ptr<Animation> animation;
};

/// In the order of making, which is also that of the ids.
Static<std::vector<Entry>> entries;
// Counted up before use, so the first id is 1 and the 0 of an empty handle matches nothing.
uint64_t lastId = 0;

// The binary search relies on entries staying sorted by id: Play only adds at the back, and Step
// erases without reordering. The returned pointer shares ownership, which keeps the animation in
// memory while its callbacks run.
std::shared_ptr<Animation> Find(uint64_t id) {
    const auto found = std::lower_bound(entries->begin(), entries->end(), id,
                                        [](const Entry& entry, uint64_t wanted) { return entry.id < wanted; });
    return found != entries->end() && found->id == id && found->animation->IsAlive() ? found->animation : nullptr;
}

// Writes one field through a member pointer. The handle is returned even if it is stale, so
// chained calls go on harmlessly.
template <class Field, class Value>
Tween Set(uint64_t id, Field Animation::*field, Value&& value) {
    if (const auto animation = Find(id)) (*animation).*field = std::forward<Value>(value);
    return Tween(id);
}

/// Visits the live animations that are not in a sequence. Those that callbacks make meanwhile are left out.
template <class Visit>
void ForEachTopLevel(Visit visit) {
    // By index and with the count taken first, since a visit may add entries and move the vector's
    // storage. The animation itself stays put on the heap.
    for (size_t i = 0, count = entries->size(); i < count; ++i) {
        Animation& animation = *(*entries)[i].animation;
        if (!animation.nested && animation.IsAlive()) visit(animation);
    }
}

template <class Visit>
void ForEachOf(Owner target, Visit visit) {
    if (!target.IsSet()) return;
    ForEachTopLevel([&](Animation& animation) {
        if (animation.target == target || animation.given == target || animation.owner == target) visit(animation);
    });
}

}  // namespace

Tween Animation::Play(Owner target, Owner given, float seconds, Begin begin) {
    auto animation = std::make_shared<Animation>();
    animation->target = target;
    animation->given = given;
    // Negative lengths and NaN both fail the comparison and become 0.
    animation->seconds = seconds > 0 ? seconds : 0;
    animation->begin = std::move(begin);
    // Only registers the animation. It first moves in a later Step, which leaves the caller time
    // to set options on the handle.
    entries->push_back({++lastId, std::move(animation)});
    return Tween(lastId);
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    Set(_id, &Animation::overshoot, overshoot);
    return Set(_id, &Animation::ease, ease);
}

Tween Tween::Eased(std::function<float(float)> curve) const {
    // A curve takes precedence over the ease when the place is shown.
    return Set(_id, &Animation::curve, std::move(curve));
}

Tween Tween::Delayed(float seconds) const {
    return Set(_id, &Animation::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::Loops(int count, Loop kind) const {
    Set(_id, &Animation::loopKind, kind);
    // Zero means one pass, and any negative count is endless.
    return Set(_id, &Animation::loops, count == 0 ? 1 : count);
}

Tween Tween::Relative() const {
    return Set(_id, &Animation::relative, true);
}

Tween Tween::Unscaled() const {
    return Set(_id, &Animation::unscaled, true);
}

Tween Tween::Named(std::string id) const {
    return Set(_id, &Animation::name, std::move(id));
}

Tween Tween::OwnedBy(Owner owner) const {
    return Set(_id, &Animation::owner, owner);
}

Tween Tween::OnStart(Action action) const {
    return Set(_id, &Animation::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return Set(_id, &Animation::onUpdate, std::move(action));
}

Tween Tween::OnLoop(Action action) const {
    return Set(_id, &Animation::onLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return Set(_id, &Animation::onComplete, std::move(action));
}

Tween Tween::OnKill(Action action) const {
    return Set(_id, &Animation::onKill, std::move(action));
}

void Tween::Kill() const {
    if (const auto animation = Find(_id)) animation->Kill();
}

void Tween::Complete() const {
    if (const auto animation = Find(_id)) animation->Complete();
}

void Tween::Pause() const {
    // Step reads this flag on top-level animations only; a child of a sequence follows its
    // parent's clock.
    Set(_id, &Animation::paused, true);
}

void Tween::Resume() const {
    Set(_id, &Animation::paused, false);
}

bool Tween::IsActive() const {
    return Find(_id) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto animation = Find(_id);
    return animation && !animation->paused;
}

float Tween::Duration() const {
    const auto animation = Find(_id);
    // An endless tween reports the length of one loop.
    return animation ? static_cast<float>(animation->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
    const auto animation = Find(_id);
    return animation ? static_cast<float>(animation->Elapsed()) : 0;
}

Wait Tween::operator co_await() const {
    // Holds a copy of the handle, so the wait does not depend on the awaited object and ends once
    // the id is no longer active.
    return While([tween = *this] { return tween.IsActive(); });
}

// Moves the append mark to the present end and joins there. Appending 1 s, appending 2 s and
// joining 0.5 s gives starts of 0, 1 and 1 and a length of 3.
Sequence Sequence::Append(Tween child) const {
    if (const auto timeline = Find(_id)) timeline->lastAppendAt = timeline->seconds;
    return Join(child);
}

Sequence Sequence::Join(Tween child) const {
    const auto timeline = Find(_id);
    return Insert(timeline ? static_cast<float>(timeline->lastAppendAt) : 0, child);
}

Sequence Sequence::Insert(float atSeconds, Tween child) const {
    const auto timeline = Find(_id);
    auto animation = Find(child._id);
    // A child belongs to one sequence only and a sequence cannot hold itself, which would make it
    // drive itself without end.
    if (timeline && animation && !animation->nested && animation != timeline) {
        timeline->Adopt(atSeconds, std::move(animation));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto timeline = Find(_id)) {
        // The mark goes to the start of the gap, so a Join right after it plays during the gap,
        // while an Append waits for its end.
        timeline->lastAppendAt = timeline->seconds;
        timeline->seconds += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    const auto timeline = Find(_id);
    // A callback is a child of zero length whose completion runs the action when the timeline
    // reaches it.
    return timeline ? Append(tween::DelayedCall(timeline->target, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    const auto timeline = Find(_id);
    return timeline ? Insert(atSeconds, tween::DelayedCall(timeline->target, 0, std::move(action))) : *this;
}

namespace tween {

Tween DelayedCall(Owner target, float seconds, Action action) {
    // The wait is the animation's length and not its delay. It has nothing to show, and killing it
    // drops the action.
    return Animation::Play(target, target, seconds, {}).OnComplete(std::move(action));
}

engine::Sequence Sequence(Owner target) {
    // The length starts at 0 and grows as children are added. Linear lets them run at their own
    // pace, where the default ease would warp their timing.
    Animation::Play(target, target, 0, {}).Eased(Ease::Linear);
    // Play has just assigned lastId, and setting the ease makes no new entry.
    return engine::Sequence(lastId);
}

void Kill(Owner target) {
    ForEachOf(target, [](Animation& animation) { animation.Kill(); });
}

void Complete(Owner target) {
    ForEachOf(target, [](Animation& animation) { animation.Complete(); });
}

bool IsTweening(Owner target) {
    bool found = false;
    ForEachOf(target, [&](const Animation&) { found = true; });
    return found;
}

void KillNamed(std::string_view id) {
    ForEachTopLevel([&](Animation& animation) {
        // An empty id matches nothing; otherwise it would kill every unnamed animation.
        if (!id.empty() && animation.name == id) animation.Kill();
    });
}

void KillAll() {
    ForEachTopLevel([](Animation& animation) { animation.Kill(); });
}

void CompleteAll() {
    ForEachTopLevel([](Animation& animation) { animation.Complete(); });
}

int LiveCount() {
    int count = 0;
    ForEachTopLevel([&](const Animation&) { ++count; });
    return count;
}

void Step() {
    ForEachTopLevel([](Animation& animation) {
        if (!animation.paused) animation.Advance(animation.unscaled ? Time::UnscaledDelta() : Time::Delta());
    });
    // Erased only after the visit, so that the indexes used there do not shift.
    std::erase_if(*entries, [](const Entry& entry) {
        // A child that only this list still holds has lost its sequence.
        return !entry.animation->IsAlive() || (entry.animation->nested && entry.animation.use_count() == 1);
    });
}

}  // namespace tween
}  // namespace engine
