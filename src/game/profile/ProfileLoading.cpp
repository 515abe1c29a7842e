/*
 * Builds a dim disc with a spinner around a still yarn ball, which Show sets turning above its
 * siblings until Hide stops and hides it.
 */
#include "game/profile/ProfileLoading.h"

#include "game/kit/Kit.h"

namespace vintral {

namespace {
constexpr float SecondsPerTurn = 4;
}  // namespace

Ref<ProfileLoading> ProfileLoading::Build(Node& parent, float size) {
    const kit::Widget box = kit::Box(parent, Vec2(size), "loadingIndicator").At(ui::Center).Blocking();
    return AssembleOn<ProfileLoading>(box, [size](ProfileLoading& self, Node& root) {
        kit::Disc(root, size, kit::Dimming.WithAlpha(0.6f));
        self.circle = kit::Icon(root, "spinner", size);
        kit::Icon(root, "yarn_ball", size * 0.5f);
        root.SetActive(false);
    });
}

void ProfileLoading::Show() {
    node.SetActive(true);
    node.SetAsLastSibling();
    // Show may come twice without a Hide between, so the earlier endless turn ends before the
    // circle is set upright again.
    _spin.Kill();
    circle->SetLocalRotation(Quat());
    _spin = tween::LocalRotate(circle, {0, 0, 360}, SecondsPerTurn, Turn::Beyond360).Eased(Ease::Linear).Loops(Forever);
}

void ProfileLoading::Hide() {
    _spin.Kill();
    node.SetActive(false);
}

}  // namespace vintral
