// The kinds of tween: each reads its start values when it begins and returns how to show a given progress.

#include "engine/tween/Animation.h"

namespace engine::tween {
namespace {

using Show = Animation::Show;

/// One of a node's vectors.
struct Channel {
    // A getter and setter pair as member pointers, so that one Drive serves positions, angles and
    // scales alike.
    Vec3 (Node::*get)() const;
    Node& (Node::*set)(Vec3);
};
constexpr Channel WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Channel LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel WorldEuler{&Node::Euler, &Node::SetEuler};
constexpr Channel LocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Channel LocalScale{&Node::LocalScale, &Node::SetLocalScale};

/// Says where a value that began at `from` stands at each progress.
using Course = std::function<Vec3(float progress)>;
using PlanCourse = std::function<Course(Vec3 from, bool relative)>;

// Builds a motion in two stages. When the animation first shows, the outer function reads the
// channel's current value and lets `plan` turn it into a course; from then on each progress is
// looked up on that course and written back. The node is held by reference and not kept alive: the
// animation stops showing once its target is gone.
Tween Drive(NodeArg target, Channel channel, float seconds, PlanCourse plan) {
    return Animation::Play(target.node, target.given, seconds, [&node = target.node, channel, plan](bool relative) {
        return Show([&node, channel, course = plan((node.*channel.get)(), relative)](float progress) {
            (node.*channel.set)(course(progress));
        });
    });
}

/// Ends exactly on `to`, which a plain interpolation does not.
template <class T>
T Between(const T& from, const T& to, float progress) {
    // An exact comparison works because PlaceInLoop snaps to the full length at the end and
    // Evaluate then returns exactly 1.
    if (progress == 1) return to;
    if constexpr (std::same_as<T, Color>) {
        return from.Mixed(to, progress);
    } else {
        return Lerp(from, to, progress);
    }
}

template <class T>
T Sum(const T& a, const T& b) {
    if constexpr (std::same_as<T, Color>) {
        // Alpha is added like the rest, so a relative tween by an alpha of -1 fades an opaque
        // color out.
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    } else {
        return a + b;
    }
}

PlanCourse Straight(Vec3 to) {
    return [to](Vec3 from, bool relative) -> Course {
        // The end is fixed once, when the motion begins: from 3, a relative 2 ends at 5 however
        // the node is moved meanwhile.
        return [from, end = relative ? from + to : to](float progress) { return Between(from, end, progress); };
    };
}

Tween DriveAxis(NodeArg target, Channel channel, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    return Drive(target, channel, seconds, [&node = target.node, channel, index, to](Vec3 from, bool relative) {
        return Course([=, &node, start = from[index]](float progress) {
            // The vector is read afresh at each step and only one component is replaced, so tweens
            // on different axes of the same channel can run together.
            Vec3 value = (node.*channel.get)();
            value[index] = Between(start, relative ? start + to : to, progress);
            return value;
        });
    });
}

Tween DriveRotation(NodeArg target, Channel channel, Vec3 degrees, float seconds, Turn turn) {
    return Drive(target, channel, seconds, [degrees, turn](Vec3 from, bool relative) -> Course {
        // Adding turns composes quaternions, because adding Euler angles axis by axis would not
        // turn about one fixed set of axes.
        if (turn == Turn::AddLocal || turn == Turn::AddWorld) {
            return [start = FromEuler(from), degrees, turn](float progress) {
                // The angles are scaled before the conversion, so 720 degrees passes through two
                // whole turns. Converting first would lose them, since a quaternion holds only the
                // final orientation.
                const Quat added = FromEuler(degrees * progress);
                // On the right, the added turn applies about the node's own axes; on the left,
                // about those of the space the start angles are given in.
                return ToEuler(turn == Turn::AddLocal ? start * added : added * start);
            };
        }
        // Plain interpolation of the numbers keeps whole turns: 10 to 370 goes once around. A
        // relative tween also takes this path, whatever `turn` says, unless it is one of the
        // adding kinds.
        if (relative || turn == Turn::Beyond360) return Straight(degrees)(from, relative);
        const Vec3 way{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y), DeltaAngle(from.z, degrees.z)};
        // The short way from 350 to 10 is +20, which arrives at 370. The heading is the same, but
        // the last step sets the 10 that was asked for. Each axis picks its own short way.
        return [=](float progress) { return progress == 1 ? degrees : from + way * progress; };
    });
}

// Adds a row of parabolas to a straight course. With 2 jumps, progress 0.25 is halfway through the
// first hop, where 4 * power * 0.5 * 0.5 gives the full power; at progress 0.5 the node is back on
// the line.
PlanCourse Hops(Vec3 to, float power, int jumps) {
    return [=](Vec3 from, bool relative) -> Course {
        return [line = Straight(to)(from, relative), power, jumps](float progress) {
            // At least one hop, also for a count of zero or less. The clamp keeps the height at
            // zero on both ends.
            const float hops = Clamp01(progress) * static_cast<float>(std::max(jumps, 1));
            const float hop = hops - std::floor(hops);
            return line(progress) + Vec3(0, 4 * power * hop * (1 - hop), 0);
        };
    };
}

// Turns the points into a Catmull-Rom curve of short straight pieces that passes through each of
// them. It needs at least one point, and a single one comes back unchanged.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int PiecesPerSpan = 16;
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& b = points[i];
        const Vec3& c = points[i + 1];
        // The ends lack an outer neighbor, so one is made by mirroring the inner point: for points
        // 0 and 10 the missing one before is -10.
        const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        for (int piece = 0; piece < PiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / PiecesPerSpan;
            // At t = 0 this is exactly b, and at t = 1 it would be c. The next span supplies c as
            // its own first piece, so only the very last point is added after the loop: 3 points
            // become 2 * 16 + 1 = 33.
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

PlanCourse Through(std::vector<Vec3> waypoints, PathShape shape) {
    return [waypoints = std::move(waypoints), shape](Vec3 from, bool relative) -> Course {
        std::vector<Vec3> points{from};
        for (const Vec3& waypoint : waypoints) {
            // Relative waypoints each count from the start of the path, not from the waypoint
            // before.
            const Vec3 point = relative ? from + waypoint : waypoint;
            // A point equal to the one before would make a span without length, so it is dropped.
            if (point != points.back()) points.push_back(point);
        }
        if (shape == PathShape::CatmullRom) points = Smoothed(points);
        // Holds the distance along the path at each point, which lets progress measure distance
        // rather than points. With spans of 3 and 4 it is 0, 3, 7; progress 0.5 is distance 3.5,
        // an eighth of the way into the second span.
        std::vector<float> reached{0};
        for (size_t i = 1; i < points.size(); ++i) {
            reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
        }
        return [points, reached](float progress) {
            const float distance = Clamp01(progress) * reached.back();
            // The first entry is 0 and the distance is never below it, so `next` is at least 1 and
            // `next - 1` is a valid index.
            const size_t next = std::upper_bound(reached.begin(), reached.end(), distance) - reached.begin();
            // Nothing lies beyond the full distance, so the end of the path, or a path of one
            // point, lands here.
            if (next == points.size()) return points.back();
            return Lerp(points[next - 1], points[next], InverseLerp(reached[next - 1], reached[next], distance));
        };
    };
}

/// Visits `offset(0)`, `offset(1)`, ... around the start value, each weaker than the last, and ends where it began.
Tween Swing(NodeArg target, Channel channel, float seconds, int vibrato, std::function<Vec3(int)> offset) {
    // At least two swings, so that there is one stop away from the start. A vibrato of 10 over 0.5
    // s gives 5.
    const int swings = std::max(2, FloorToInt(static_cast<float>(vibrato) * seconds));
    // Gives the offset at each turning point. The first and last are zero, which makes the motion
    // start and end on the start value. With 5 swings the four between have weights 1, 0.8, 0.6
    // and 0.4.
    const auto stop = [swings, offset = std::move(offset)](int index) {
        if (index <= 0 || index >= swings) return Vec3(0);
        return offset(index - 1) * (1 - static_cast<float>(index - 1) / static_cast<float>(swings));
    };
    // The relative flag is ignored, since the offsets are added to the start value anyway.
    const PlanCourse plan = [swings, stop](Vec3 from, bool) -> Course {
        return [=](float progress) {
            const float place = Clamp01(progress) * static_cast<float>(swings);
            const int index = FloorToInt(place);
            // Each leg is eased on its own, so it leaves quickly and slows into the turning point.
            return from +
                   Lerp(stop(index), stop(index + 1), Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
        };
    };
    // Linear overall gives every swing the same time; the default ease would crowd them at the
    // beginning.
    return Drive(target, channel, seconds, plan).Eased(Ease::Linear);
}

// Even swings go out by the full punch and odd ones the opposite way. With elasticity 0 the odd
// stops are the start value itself, so it never crosses over.
Tween Punch(NodeArg target, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(target, channel, seconds, vibrato,
                 [=](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween Shake(NodeArg target, Channel channel, float seconds, Vec3 strength, int vibrato) {
    return Swing(target, channel, seconds, vibrato, [strength](int index) {
        // Rates with no common period look random, and each is near a half turn, so the swings alternate.
        const auto n = static_cast<float>(index);
        // The offset depends on the index alone, so equal arguments give equal shakes. A cosine
        // stays within 1, which makes `strength` the limit on each axis.
        return strength * Vec3(std::cos(n * 2.9f), std::cos(n * 2.3f + 0.8f), std::cos(n * 3.3f + 0.3f));
    });
}

}  // namespace

Tween Move(NodeArg target, Vec3 to, float seconds) {
    return Drive(target, WorldPosition, seconds, Straight(to));
}

Tween Move(NodeArg target, Axis axis, float to, float seconds) {
    return DriveAxis(target, WorldPosition, axis, to, seconds);
}

Tween LocalMove(NodeArg target, Vec3 to, float seconds) {
    return Drive(target, LocalPosition, seconds, Straight(to));
}

Tween LocalMove(NodeArg target, Axis axis, float to, float seconds) {
    return DriveAxis(target, LocalPosition, axis, to, seconds);
}

Tween Scale(NodeArg target, Vec3 to, float seconds) {
    return Drive(target, LocalScale, seconds, Straight(to));
}

Tween Scale(NodeArg target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Scale(NodeArg target, Axis axis, float to, float seconds) {
    return DriveAxis(target, LocalScale, axis, to, seconds);
}

Tween Rotate(NodeArg target, Vec3 degrees, float seconds, Turn turn) {
    return DriveRotation(target, WorldEuler, degrees, seconds, turn);
}

Tween LocalRotate(NodeArg target, Vec3 degrees, float seconds, Turn turn) {
    return DriveRotation(target, LocalEuler, degrees, seconds, turn);
}

Tween Rotate(NodeArg target, Quat to, float seconds) {
    // Relative has no effect here: `to` is the final orientation in either case.
    return Drive(target, WorldEuler, seconds, [to](Vec3 from, bool) -> Course {
        return [start = FromEuler(from), to](float progress) { return ToEuler(glm::slerp(start, to, progress)); };
    });
}

Tween Jump(NodeArg target, Vec3 to, float power, int jumps, float seconds) {
    // Linear keeps the hops equally long in time. It is set like any other ease, so a caller can
    // still replace it.
    return Drive(target, WorldPosition, seconds, Hops(to, power, jumps)).Eased(Ease::Linear);
}

Tween LocalJump(NodeArg target, Vec3 to, float power, int jumps, float seconds) {
    return Drive(target, LocalPosition, seconds, Hops(to, power, jumps)).Eased(Ease::Linear);
}

Tween Path(NodeArg target, std::vector<Vec3> points, float seconds, PathShape shape) {
    // The points are handed over as a whole; the path itself is laid out only when the tween
    // begins, from where the node is then.
    return Drive(target, WorldPosition, seconds, Through(std::move(points), shape));
}

Tween LocalPath(NodeArg target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Drive(target, LocalPosition, seconds, Through(std::move(points), shape));
}

Tween PunchScale(NodeArg target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The punch is added to the scale, so 0.2 on a scale of 1 peaks at 1.2.
    return Punch(target, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(NodeArg target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Punches and shakes work on local values, so the node keeps following its parent meanwhile.
    return Punch(target, LocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(NodeArg target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, LocalEuler, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(NodeArg target, float seconds, Vec3 strength, int vibrato) {
    return Shake(target, LocalPosition, seconds, strength, vibrato);
}

Tween ShakeRotation(NodeArg target, float seconds, Vec3 strength, int vibrato) {
    return Shake(target, LocalEuler, seconds, strength, vibrato);
}

Tween ShakeScale(NodeArg target, float seconds, Vec3 strength, int vibrato) {
    return Shake(target, LocalScale, seconds, strength, vibrato);
}

template <class T>
Tween Property(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    // `get` runs once, when the tween begins, and `set` on each step. Naming `target` ties both to
    // its life, so what they capture should live as long as it does.
    return Animation::Play(target, target, seconds, [get = std::move(get), set = std::move(set), to](bool relative) {
        const T from = get();
        return Show(
            [set, from, end = relative ? Sum(from, to) : to](float progress) { set(Between(from, end, progress)); });
    });
}

// The template is defined in this file, so other files can use only the types instantiated here.
template Tween Property(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Float(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter returns the given number, so the tween starts from it and not from a current
    // value.
    return Property<float>(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Int(Owner target, int from, int to, float seconds, std::function<void(int)> set) {
    // A float cannot hold every integer above 16777216, so only the progress runs as a float and
    // the mixing is done in double. Relative() changes nothing, as 0 + 1 is still 1.
    return Float(target, 0, 1, seconds, [from, to, set = std::move(set)](float progress) {
        set(RoundToInt(Between<double>(from, to, progress)));
    });
}

}  // namespace engine::tween
