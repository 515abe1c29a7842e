/*
 * Shows a hand that either tracks the mouse each frame or is moved by static calls. The static
 * calls reach the hand through `instance`, which OnCreate sets, so a pointer must exist before
 * they are used. Presses are shown by shrinking the hand.
 */
#include "game/menus/tutorial/FingerPointer.h"

#include "engine/core/Input.h"
#include "game/kit/Kit.h"
#include "game/menus/tutorial/FingerArt.h"

namespace vintral {
namespace {

constexpr float PressedScale = 0.8f;
constexpr float GlideSeconds = 0.3f;

}  // namespace

Ref<FingerPointer> FingerPointer::Build(Node& parent, bool asMouseCursor) {
    return Assemble<FingerPointer>(parent, "FingerPointer", [=](FingerPointer& pointer, Node& root) {
        constexpr float HandSize = 260;
        pointer.ShowAsMouseCursor = pointer.ShowAtStart = asMouseCursor;
        pointer.finger = kit::Box(root, {0, 0}, "finger");
        // Puts the fingertip on the box's origin: at size 260 the picture's middle lies 18.2 to
        // the right and 117 below.
        kit::Icon(pointer.finger, "finger", HandSize).At(ui::Center, FingerFromTip * HandSize);
    });
}

void FingerPointer::OnCreate() {
    instance = this;
    // Relies on Build having set both `finger` and `ShowAtStart`.
    finger->SetActive(ShowAtStart);
}

void FingerPointer::OnUpdate() {
    if (!ShowAsMouseCursor) return;
    if (Input::WasPressed() || Input::WasReleased()) {
        tween::Kill(finger);
        tween::Scale(finger, Input::IsHeld() ? PressedScale : 1, 0.1f).Eased(Ease::InOutSine);
    }
    finger->SetPosition(ui::ScreenToCanvas(Input::Position()));
}

void FingerPointer::Show() {
    instance->finger->SetActive(true);
}

void FingerPointer::Hide() {
    instance->finger->SetActive(false);
}

void FingerPointer::MoveAt(Vec3 worldPos, bool press, bool pressLoop, bool relative) {
    // The flag is stored even when the call is ignored. Of the calls relative, relative, absolute,
    // relative, only the second is dropped.
    if (std::exchange(instance->lastMovedRelative, relative) && relative) return;
    Node& hand = *instance->finger;
    tween::KillNamed("finger_move");
    tween::KillNamed("finger_scale");
    // A tap that was cut off may have left the hand partly shrunk.
    hand.SetLocalScale(1);

    if (relative) {
        tween::Move(hand, ui::WorldToCanvas(worldPos), GlideSeconds).Eased(Ease::InOutSine).Named("finger_move");
    } else {
        hand.SetPosition(ui::WorldToCanvas(worldPos));
    }
    if (!press) return;
    // The delay lets a glide arrive before the press. Two yoyo loops make one press and release,
    // 0.5 seconds in all.
    tween::Scale(hand, PressedScale, 0.25f)
        .Delayed(GlideSeconds)
        .Eased(Ease::InOutSine)
        .Loops(pressLoop ? Forever : 2, Loop::Yoyo)
        .Named("finger_scale");
}

void FingerPointer::MoveToMouse() {
    // Glides to where the cursor is at the time of the call, without following it afterwards.
    tween::Move(instance->finger, ui::ScreenToCanvas(Input::Position()), GlideSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
