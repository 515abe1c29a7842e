/*
 * Plays one animation against its own clock. Advance adds time and calls Seek, which goes forward
 * loop by loop and fires callbacks, while Rewind goes back silently. Both lead to ShowPlace, which
 * either applies a motion through `begin` or hands the place to the children in order of start.
 * Callbacks can kill the animation, so the steps after them check again that it is alive.
 */
#include "engine/tween/Animation.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::Advance(double delta) {
    _clock += delta * speed;
    if (_clock + Time::Tolerance >= delay) Seek(Elapsed());
}

void Animation::Complete() {
    if (!IsEndless()) Seek(TotalSeconds());
}

void Animation::Kill() {
    if (!IsAlive()) return;
    // Set before the callbacks below, so a Kill from inside one of them returns at once.
    _killed = true;
    for (const Child& child : _children) child.animation->Kill();
    if (onKill) Guarded(Action(onKill));
}

void Animation::Adopt(double at, std::shared_ptr<Animation> child) {
    child->nested = true;
    const double start = at + child->delay;
    // Added at 1 with a delay of 0.5 and a length of 2, a child starts at 1.5 and stretches the
    // timeline to at least 3.5. An endless child counts as one pass.
    seconds = std::max(seconds, start + child->TotalSeconds());
    const auto later = std::find_if(_children.begin(), _children.end(),
                                    [&](const Child& other) { return other.start > start + Time::Tolerance; });
    _children.insert(later, {start, std::move(child)});
}

void Animation::Fire(const Action& callback) const {
    // Called on a copy, since a callback may replace itself.
    if (callback && IsAlive()) Guarded(Action(callback));
}

int Animation::LoopAt(double time) const {
    const int loop = seconds > 0 ? FloorToInt((time + Time::Tolerance) / seconds) : 0;
    // At the very end the last loop stays current: 3 loops of 1 s at time 3 give loop 2, not 3.
    return IsEndless() ? loop : std::min(loop, loops - 1);
}

double Animation::PlaceInLoop(int loop, double time) const {
    double place = std::max(0.0, time - loop * seconds);
    if (place + Time::Tolerance >= seconds) place = seconds;
    return loopKind == Loop::Yoyo && loop % 2 == 1 ? seconds - place : place;
}

void Animation::Seek(double time) {
    if (_finished || !IsAlive()) return;
    if (!std::exchange(_begun, true)) Fire(onStart);

    // A long frame may cross several loops. Each one passed is shown at its end and fires onLoop;
    // the final loop is left to Finish.
    for (const int loop = LoopAt(time); _loop < loop && IsAlive();) {
        ShowPlace(PlaceInLoop(_loop++, time));
        Fire(onLoop);
        // Puts the children before their start, so that they play again in the next loop.
        if (loopKind == Loop::Restart) RewindChildren(-1);
    }
    ShowPlace(PlaceInLoop(_loop, time));
    Fire(onUpdate);
    if (!IsEndless() && time + Time::Tolerance >= TotalSeconds()) Finish();
}

void Animation::Rewind(double time) {
    // A child that ends before the new place keeps its final state.
    if (!_begun || !IsAlive() || (!IsEndless() && time >= TotalSeconds())) return;
    _finished = false;
    _loop = LoopAt(std::max(0.0, time));
    if (time < 0 && !begin) return RewindChildren(-1);
    ShowPlace(PlaceInLoop(_loop, time));
}

void Animation::RewindChildren(double place) {
    _place = place;
    // Last first, so that where children share a value, the start of the earliest is what remains.
    for (size_t i = _children.size(); i-- > 0;) _children[i].animation->Rewind(place - _children[i].start);
}

void Animation::ShowPlace(double place) {
    if (!IsAlive()) return;
    const float linear = seconds > 0 ? static_cast<float>(place / seconds) : 1;
    const float progress = curve ? curve(linear) : Evaluate(ease, linear, overshoot);

    if (begin) {
        try {
            // Start values are read on the first show, after earlier steps of a sequence have
            // moved the target.
            if (!_show) _show = begin(relative);
            _show(progress);
        } catch (const std::exception& error) {
            ReportFault(error);
            Kill();
        }
        return;
    }

    if (curve || ease != Ease::Linear) place = Clamp01(progress) * seconds;
    if (place < _place) return RewindChildren(place);
    _place = place;
    // By index, since a callback may add to the timeline.
    for (size_t i = 0; i < _children.size() && IsAlive(); ++i) {
        const Child child = _children[i];
        if (child.start > place + Time::Tolerance) break;
        child.animation->Seek(std::max(0.0, place - child.start));
    }
}

void Animation::Finish() {
    Fire(onLoop);
    if (!IsAlive() || std::exchange(_finished, true)) return;
    // A child stays for the next loop of its sequence.
    if (nested) return Fire(onComplete);

    // Already inactive in its own completion, which often starts the next tween.
    _killed = true;
    // Called directly, since Fire refuses while _killed is set. Kill needs the flag cleared again
    // to run onKill.
    if (onComplete) Guarded(onComplete);
    _killed = false;
    Kill();
}

}  // namespace engine
