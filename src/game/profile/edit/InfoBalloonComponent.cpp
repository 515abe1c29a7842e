/*
 * Shows one of three prebuilt hint balloons over a grid cell and takes it away again. Open places
 * the whole component at the cell's height, picks the balloon by column and starts a chain of
 * grow, wait and shrink that ends in Close; a watched interaction calls Close earlier. Open and
 * Close both begin by stopping the tweens and the watch, so at most one balloon and one chain are
 * alive.
 */
#include "game/profile/edit/InfoBalloonComponent.h"

#include "game/foundation/helpers/InteractionWatcher.h"
#include "game/kit/Kit.h"
#include "game/profile/edit/ProfileItem.h"

namespace vintral {

namespace {

constexpr Vec2 BalloonSize{560, 200};
/// From the balloon's middle to its notch, which stands over the column.
constexpr float NotchX = 200;
constexpr float ColumnX = ProfileItem::Size + 24;
constexpr float ShowSeconds = 0.25f;
constexpr float StaySeconds = 2;
constexpr float HideSeconds = 0.15f;

}  // namespace

Ref<InfoBalloonComponent> InfoBalloonComponent::Build(Node& parent) {
    return Assemble<InfoBalloonComponent>(parent, "infoBalloon", [](InfoBalloonComponent& self, Node& root) {
        kit::Widget(root).At(ui::Center).Size({0, 0});
        const std::array<float, 3> notches{-NotchX, 0, NotchX};
        const std::array<const char*, 3> names{"leftNotchObject", "middleNotchObject", "rightNotchObject"};
        for (size_t i = 0; i < 3; ++i) {
            // Columns lie 236 + 24 = 260 apart. The left balloon sits at -260 + 200 = -60 and its
            // notch at -200 within it, which puts the notch at -260, over the left column.
            const float columnX = (static_cast<float>(i) - 1) * ColumnX;
            const kit::Widget bubble = kit::Bubble(root, BalloonSize).Named(names[i]).At(columnX - notches[i], 0);
            bubble["tail"].At(ui::Bottom, {notches[i], 0}).Turned(45);
            self.texts[i] = kit::Label(bubble, {}, kit::CaptionSize).Size(BalloonSize - Vec2(60, 40));
            self.balloons[i] = bubble.Hidden();
        }
    });
}

void InfoBalloonComponent::Open(float positionY, int type, const std::string& infoText) {
    _show.Kill();
    _autoClose.Kill();
    InteractionWatcher::CancelInteractionWatch(this);
    for (const Ref<Node>& balloon : balloons) balloon->SetActive(false);
    Vec3 position = node.Position();
    // The offset is in local units and positionY in world units, hence the scaling: at a world
    // scale of 0.5, 260 becomes 130.
    position.y = positionY + positionYOffset * node.WorldScale().y;
    node.SetPosition(position);
    if (type < 0 || type > 2) return;
    const Ref<Node> balloon = balloons[type];
    texts[type]->SetText(infoText);
    balloon->SetActive(true);
    balloon->SetLocalScale(0);
    node.SetAsLastSibling();
    _show = tween::Scale(balloon, 1, ShowSeconds).Eased(Ease::OutBack).OnComplete([this, balloon] {
        // _autoClose holds first the wait and then the shrinking, so killing it stops whichever is
        // running.
        _autoClose = tween::DelayedCall(this, StaySeconds, [this, balloon] {
                         _autoClose =
                             tween::Scale(balloon, 0, HideSeconds).Eased(Ease::InBack).OnComplete([this] { Close(); });
                     }).Unscaled();
    });
    InteractionWatcher::StartInteractionWatch(this, [this] { Close(); });
}

void InfoBalloonComponent::Close() {
    _show.Kill();
    _autoClose.Kill();
    InteractionWatcher::CancelInteractionWatch(this);
    for (const Ref<Node>& balloon : balloons) balloon->SetActive(false);
}

// The watch's callback holds a bare pointer to this component, so it must not outlive it.
void InfoBalloonComponent::OnDestroy() {
    InteractionWatcher::CancelInteractionWatch(this);
}

}  // namespace vintral
