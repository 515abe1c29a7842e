// A closer camera and a visible finger, for the clips that teach the game.

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/paint/WorldSprite.h"
#include "game/Game.h"
#include "game/menus/tutorial/FingerArt.h"
#include "playtest/Command.h"
#include "playtest/board/BoardView.h"

using namespace vintral;

namespace playtest {
namespace {

constexpr float CameraDistance = 20;
constexpr float FingerDistance = 5;
constexpr float FingerSize = 1.25f;
/// Where the finger comes from and goes back to, as the camera sees it.
constexpr Vec3 FingerAway{0.45f, -0.55f, 0};
constexpr float ReachSeconds = 0.3f;
constexpr float PressSeconds = 0.1f;
constexpr float PressedScale = 0.85f;
constexpr float LeaveSeconds = 0.15f;

/// A hand that faces the camera, with its tip on the node's parent.
WorldSprite& AddFinger(Vec2 pixel) {
    const Camera& camera = *Camera::Main();
    Node& spot = Node::Create("FilmFinger").SetEuler(camera.node.Euler());
    spot.SetPosition(camera.ScreenToWorld({pixel, FingerDistance}));
    spot.DestroyAfter(2 * (ReachSeconds + PressSeconds + LeaveSeconds));
    WorldSprite& hand = spot.AddChild("tip", FingerAway)
                            .AddChild("hand", {FingerFromTip * FingerSize, 0})
                            .Add<WorldSprite>(Sprite::Named("finger"), Vec2(FingerSize));
    hand.onTop = true;
    hand.sortingOrder = 100;
    hand.SetAlpha(0);
    return hand;
}

const Command camera("camera", [](Playtest& play, Args& args) {
    play.App();
    Camera& view = *Camera::Main();
    const Vec3 middle(0, 0, args.Number());
    const Vec2 screen = Screen::Size();
    view.node.SetPosition(middle - view.node.Forward() * CameraDistance);
    view.orthographicSize = static_cast<float>(args.Number()) / 2 * screen.y / screen.x;
});

const Command point("point", [](Playtest& play, Args& args) {
    const int cell = args.Int();
    WorldSprite& hand = AddFinger(CellPixel(cell));
    Node& tip = *hand.node.Parent();
    tween::Fade(hand, 1, ReachSeconds / 2);
    tween::LocalMove(tip, Vec3(0), ReachSeconds);
    play.Wait(ReachSeconds);
    tween::Scale(tip, PressedScale, PressSeconds);
    play.Wait(PressSeconds);
    TapCell(play, cell);
    tween::LocalMove(tip, FingerAway, LeaveSeconds);
    tween::Fade(hand, 0, LeaveSeconds);
    play.Wait(args.Number());
});

}  // namespace
}  // namespace playtest
