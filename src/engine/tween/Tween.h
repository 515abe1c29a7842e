#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

/// A handle on a running animation; stale and empty ones are harmless. A tween starts by itself, never completes
/// inside the call that makes it, runs on inactive targets and vanishes silently with a destroyed one.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : _id(id) {}

    /// The default is OutQuad, and Linear for a sequence.
    Tween Eased(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Eased(std::function<float(float)> curve) const;
    Tween Delayed(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    /// An id for tween::KillNamed.
    Tween Named(std::string id) const;
    /// Also dies with `owner`. Say `OwnedBy(this)` when a callback uses `this` and the target can outlive it.
    Tween OwnedBy(Owner owner) const;

    // Each replaces the callback set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;
    /// After a kill, and after completion too.
    Tween OnKill(Action action) const;

    /// Stops it where it is; no completion fires.
    void Kill() const;
    /// Jumps to the end and fires its callbacks. An endless loop ignores this.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// With its loops, without its delay.
    float Duration() const;
    float Elapsed() const;

    /// Waits until it has completed or been killed.
    Wait operator co_await() const;
    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;
    uint64_t _id = 0;
};

/// Tweens and callbacks on one timeline. Children keep their delay and callbacks. Made by tween::Sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After the latest end so far.
    Sequence Append(Tween child) const;
    /// Together with what was appended last.
    Sequence Join(Tween child) const;
    Sequence Insert(float atSeconds, Tween child) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;
};

enum class Axis { X, Y, Z };

enum class Turn {
    Shortest,   ///< to the angles given, the short way
    Beyond360,  ///< to the angles given, counting whole turns
    AddLocal,   ///< by the angles given, about the node's own axes
    AddWorld,
};

enum class PathShape { Polyline, CatmullRom };

/// Start values are read when a tween begins. UI, material and sound tweens are declared beside what they move.
namespace tween {

Tween Move(NodeArg target, Vec3 to, float seconds);
Tween Move(NodeArg target, Axis axis, float to, float seconds);
Tween LocalMove(NodeArg target, Vec3 to, float seconds);
Tween LocalMove(NodeArg target, Axis axis, float to, float seconds);
Tween Scale(NodeArg target, Vec3 to, float seconds);
Tween Scale(NodeArg target, float to, float seconds);
Tween Scale(NodeArg target, Axis axis, float to, float seconds);
Tween Rotate(NodeArg target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(NodeArg target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(NodeArg target, Quat to, float seconds);

/// Parabolas as high as `power` above the straight line. Linear by default.
Tween Jump(NodeArg target, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(NodeArg target, Vec3 to, float power, int jumps, float seconds);
/// From where the node is through the points, at an even speed.
Tween Path(NodeArg target, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Polyline);
Tween LocalPath(NodeArg target, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Polyline);

/// Swings out by `punch` and back, `vibrato` times a second; `elasticity` is how far it swings the other way.
Tween PunchScale(NodeArg target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(NodeArg target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(NodeArg target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jitters, fading out, and ends where it began. It does not draw on the game's random numbers.
Tween ShakePosition(NodeArg target, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeRotation(NodeArg target, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeScale(NodeArg target, float seconds, Vec3 strength, int vibrato = 10);

Tween Float(Owner target, float from, float to, float seconds, std::function<void(float)> set);
Tween Int(Owner target, int from, int to, float seconds, std::function<void(int)> set);
/// Any property: `T` is float, Vec2, Vec3 or Color.
template <class T>
Tween Property(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

Tween DelayedCall(Owner target, float seconds, Action action);
engine::Sequence Sequence(Owner target);

/// The tweens that move `target`, were made by naming it, or are owned by it. Children of a sequence go with their
/// sequence only.
void Kill(Owner target);
void Complete(Owner target);
bool IsTweening(Owner target);
void KillNamed(std::string_view id);
void KillAll();
void CompleteAll();

int LiveCount();
/// For the host.
void Step();

}  // namespace tween
}  // namespace engine
