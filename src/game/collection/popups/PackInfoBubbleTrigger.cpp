/*
 * Opens and closes the bubble over a pack's icon. A tap on the icon toggles it; a timer, a press
 * elsewhere, the info button, another icon's bubble or the icon's deactivation also close it.
 * Every way of closing goes through Release, which ends the timer, the routine and the tween
 * before the bubble shrinks or is destroyed. The static _activeTrigger, shared by all icons, keeps
 * the bubbles to one.
 */
#include "game/collection/popups/PackInfoBubbleTrigger.h"

#include "engine/core/Input.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/popups/PackInfoBubbleView.h"
#include "game/collection/popups/PackInfoPopup.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

/// By the pack's quadrant: the bubble leans towards the middle, where there is room.
constexpr PackInfoBubbleVariant Variants[] = {
    {{0.16f, 1}, {0, -200}}, {{0.84f, 1}, {0, -200}}, {{0.16f, 0}, {0, 220}}, {{0.84f, 0}, {0, 220}}};

}  // namespace

Ref<PackInfoBubbleTrigger> PackInfoBubbleTrigger::Build(Node& icon) {
    return AssembleOn<PackInfoBubbleTrigger>(
        icon, [](PackInfoBubbleTrigger& self, Node& root) { self.packButton = kit::TapArea(root, "packButton"); });
}

void PackInfoBubbleTrigger::OnCreate() {
    packButton->onClick.Subscribe(this, &PackInfoBubbleTrigger::OnPackClicked);
}

void PackInfoBubbleTrigger::Configure(std::string packId, bool clickable) {
    _packId = std::move(packId);
    SetClickable(clickable);
}

void PackInfoBubbleTrigger::SetClickable(bool clickable) {
    // A locked button would still keep taps from the row or card that the icon lies on.
    packButton->node.SetActive(clickable);
}

void PackInfoBubbleTrigger::OnPackClicked() {
    if (_activeBubble) return CloseBubble();
    OpenBubble();
}

void PackInfoBubbleTrigger::OpenBubble() {
    if (_packId.empty())
        return Log::Warning("[PackInfoBubbleTrigger] Not configured on {}; ignoring click.", node.name);
    // The other bubble goes without shrinking. Its Release also clears _activeTrigger, so the new
    // owner is set afterwards.
    if (_activeTrigger) _activeTrigger->CloseImmediate();
    _activeTrigger = this;

    // The Quadrant's value is the index into Variants, so both must keep the same order. TopLeft
    // is 0 and puts the bubble 200 below the icon.
    _activeBubble = PackInfoBubbleView::Build(node, Variants[static_cast<int>(ResolvePackQuadrant())]);
    const int cardCount = ResolveCardCount();
    _activeBubble->SetText(fmt::format("This pack contains {} {}.", cardCount, cardCount == 1 ? "card" : "cards"));
    _activeBubble->OnInfoClicked.Subscribe(this, &PackInfoBubbleTrigger::OnInfoClicked);
    // Icons come in many sizes, and the bubble in one.
    const float fullScale = 1 / std::max(node.WorldScale().x, 0.1f);
    // An icon at world scale 0.5 gets a fullScale of 2, which cancels out to 1. The floor of 0.1
    // rules out a division by zero and limits the factor to 10.
    tween::Scale(_activeBubble->node.SetLocalScale(0), fullScale, openDuration).Eased(Ease::OutBack);
    CallAfter(autoCloseSeconds, &PackInfoBubbleTrigger::CloseBubble);
    StartRoutine(CloseOnPressElsewhere());
}

Routine PackInfoBubbleTrigger::CloseOnPressElsewhere() {
    co_await Until([this] { return Input::WasPressed() && !IsPointerOverSelfOrBubble(Input::Position()); });
    CloseBubble();
}

Ref<PackInfoBubbleView> PackInfoBubbleTrigger::Release() {
    // An icon without a bubble also gets here when it is disabled, and must not clear another
    // icon's claim.
    if (_activeTrigger.Get() == this) _activeTrigger = {};
    // A timer or routine left over from this bubble would close the next one too early.
    CancelCalls();
    StopAllRoutines();
    if (_activeBubble) {
        _activeBubble->OnInfoClicked.Unsubscribe(this);
        tween::Kill(_activeBubble->node);
    }
    // With the field empty, a tap during the shrinking opens a new bubble instead of closing the
    // old one again.
    return std::exchange(_activeBubble, {});
}

void PackInfoBubbleTrigger::CloseBubble() {
    const Ref<PackInfoBubbleView> bubble = Release();
    // The callback keeps its own reference, since _activeBubble no longer holds the bubble.
    if (bubble)
        tween::Scale(bubble, 0, closeDuration).Eased(Ease::InBack).OnComplete([bubble] { bubble->node.Destroy(); });
}

void PackInfoBubbleTrigger::CloseImmediate() {
    if (const Ref<PackInfoBubbleView> bubble = Release()) bubble->node.Destroy();
}

void PackInfoBubbleTrigger::OnInfoClicked() {
    CloseImmediate();
    const Ref<PackInfoPopup> popup = PackInfoPopup::Instance();
    if (!popup) return Log::Warning("[PackInfoBubbleTrigger] PackInfoPopup.Instance is null; cannot open info popup.");
    if (!popup->IsOpen()) popup->Open();
}

PackInfoBubbleTrigger::Quadrant PackInfoBubbleTrigger::ResolvePackQuadrant() const {
    const Vec2 fromMiddle = Vec2(node.Position()) - GetReferenceScreenRect().Center();
    // Positions grow upwards. An icon exactly in the middle counts as TopRight.
    if (fromMiddle.y >= 0) return fromMiddle.x < 0 ? Quadrant::TopLeft : Quadrant::TopRight;
    return fromMiddle.x < 0 ? Quadrant::BottomLeft : Quadrant::BottomRight;
}

Rect PackInfoBubbleTrigger::GetReferenceScreenRect() const {
    const Ref<ui::ScrollView> scroll = node.GetInParents<ui::ScrollView>();
    // Inside a list, the scroll view's bounds decide which way the bubble leans, and elsewhere the
    // whole canvas.
    return scroll ? ui::RectOf(scroll).WorldBounds() : ui::CanvasRect();
}

int PackInfoBubbleTrigger::ResolveCardCount() const {
    const auto manager = CollectionManager::Instance();
    const PackDefinition* pack = manager ? manager->GetPackDefinition(_packId) : nullptr;
    // An unknown pack, or no manager, gives 0, and the bubble then says "0 cards".
    return pack ? pack->cardCount : 0;
}

bool PackInfoBubbleTrigger::IsPointerOverSelfOrBubble(Vec2 screenPos) const {
    const Vec2 point = ui::ScreenToCanvas(screenPos);
    // A press on the icon counts as inside and is left to OnPackClicked. Otherwise the press would
    // close the bubble and the click would open it again.
    return ui::RectOf(node).Contains(point) || (_activeBubble && ui::RectOf(_activeBubble).Contains(point));
}

}  // namespace vintral::CollectionSystem
