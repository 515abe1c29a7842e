#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

/// What a Tween handle stands for: one motion, or a timeline of children. Only the tween code uses it.
class Animation {
public:
    /// Shows the eased progress, 0 to 1 and beyond for an overshoot.
    using Show = std::function<void(float progress)>;
    /// Reads the start values when the animation begins.
    using Begin = std::function<Show(bool relative)>;

    /// Makes one and sets it going.
    static Tween Play(Owner target, Owner given, float seconds, Begin begin);

    bool IsAlive() const { return !_killed && target.IsAlive() && (!owner.IsSet() || owner.IsAlive()); }
    bool IsEndless() const { return loops < 0; }
    double TotalSeconds() const { return IsEndless() ? seconds : seconds * loops; }
    double Elapsed() const { return std::max(0.0, _clock - delay); }

    void Advance(double delta);
    void Complete();
    void Kill();
    /// Puts `child` on this timeline, which from then on drives it.
    void Adopt(double at, std::shared_ptr<Animation> child);

    Owner target;
    Owner given;
    Owner owner;
    std::string name;
    Begin begin;

    double seconds = 0;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    std::function<float(float)> curve;
    float speed = 1;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    double lastAppendAt = 0;

    Action onStart, onUpdate, onLoop, onComplete, onKill;

private:
    struct Child {
        double start;
        std::shared_ptr<Animation> animation;
    };

    /// Moves forward to `time` after the delay, with callbacks.
    void Seek(double time);
    /// Moves back to `time`, with none.
    void Rewind(double time);
    int LoopAt(double time) const;
    double PlaceInLoop(int loop, double time) const;
    void ShowPlace(double place);
    void RewindChildren(double place);
    void Finish();
    void Fire(const Action& callback) const;

    Show _show;
    std::vector<Child> _children;
    double _clock = 0;
    double _place = 0;
    int _loop = 0;
    bool _begun = false;
    bool _finished = false;
    bool _killed = false;
};

}  // namespace engine
