/*
 * Stages the needles' scene and holds the board's input while it runs. Init either gives up
 * through Abandon or locks touches and slides the cushion in, and from there finished tweens drive
 * the steps. The last needle calls back twice through the handler: once risen, which leads to
 * Close, and once landed, which leads to MagicNeedleActivated. The list of active needles is fixed
 * in Init, and its order matches that of the cells and slots.
 */
#include "game/boosters/needle/MagicNeedleGroup.h"

#include "engine/render/paint/WorldGraphic.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleBooster.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/rendering/TableSides.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

Tween Springy(Tween tween, float overshoot = 2) {
    return tween.Eased(Ease::InOutBack, overshoot);
}

}  // namespace

void MagicNeedleGroup::Init(int amount, std::vector<Ref<GridCell>> cells) {
    Log::Info("{} needleCount", amount);
    activeMagicNeedleBoosters = NeedlesFor(amount);
    // Needle i takes cell i and slot i, so the shorter list decides. Three needles with five slots
    // but two cells give a room of 2, and then none of them flies.
    const int room = std::min(Count(cells), Count(SlotManager::Instance()->GetSlots()));
    if (activeMagicNeedleBoosters.empty() || room < amount) return Abandon();

    TouchManager::Instance()->SetShouldUpdateWork(false);
    BoosterManager::Instance()->CloseCurrentBoosters();
    node.SetActive(true);
    Darken();
    for (const auto& needle : activeMagicNeedleBoosters) needle->OpenEffect();
    // The last in the list is launched last and has the longest delay, so its rise and its landing
    // mark the end of each stage for all.
    activeMagicNeedleBoosters.back()->SetIsLastOneMagicNeedle();
    AudioManager::Instance()->PlaySound(SoundName::MagicNeedleGroupAppear);
    SlideIn().OnComplete([this, cells] { StartRoutine(Launch(cells)); });
}

// One needle uses the middle place and two use the outer ones; with three, the middle one flies
// last. Any other amount gives an empty list, which makes Init give up.
std::vector<Ref<MagicNeedleBooster>> MagicNeedleGroup::NeedlesFor(int amount) const {
    if (amount == 1) return {secondMagicNeedleBooster};
    if (amount == 2) return {firstMagicNeedleBooster, thirdMagicNeedleBooster};
    if (amount == 3) return {firstMagicNeedleBooster, thirdMagicNeedleBooster, secondMagicNeedleBooster};
    return {};
}

void MagicNeedleGroup::Abandon() {
    MagicNeedleHandler::ResetMagicNeedle();
    PopUpManager::Instance()->ReleaseBoardInput();
    BoosterManager::Instance()->SetBoostersBtnInteractable(true);
}

void MagicNeedleGroup::Darken() {
    // Without a parent the shade takes world coordinates and does not slide along with the
    // cushion.
    blackEffect->node.SetParent(nullptr);
    blackEffect->node.SetPosition({-9.541899f, 2.45f, -9.9f}).SetEuler({90, 0, 0});
    constexpr float Shade = 0.9f;
    constexpr float Seconds = 0.5f;
    tween::Fade(blackEffect, Shade, Seconds).OnComplete([] { HapticManager::Instance()->PlaySuccess(); });
    ShadeTableSides(Shade, Seconds);
}

Tween MagicNeedleGroup::SlideIn() {
    Springy(tween::LocalMove(parent, Vec3(0), 1), 1);
    Springy(tween::LocalRotate(node, Upright, 1));
    tween::Sequence(this)
        .Append(Springy(tween::Scale(pillowModel, {1.2f, 0.75f, 1}, 0.3f), 3))
        .Append(Springy(tween::Scale(pillowModel, 1, 0.6f), 3));
    // This one-second slide is the tween whose end starts the launch. The squash of the pillow
    // takes 0.9 seconds, so it is over by then.
    return Springy(tween::LocalMove(node, Axis::X, 0, 1));
}

Routine MagicNeedleGroup::Launch(std::vector<Ref<GridCell>> cells) {
    // The needles leave the cushion's node so that they stay behind when it slides away and is
    // switched off.
    for (const auto& needle : activeMagicNeedleBoosters) needle->node.SetParent(nullptr);
    co_await Seconds(0.1f);
    // The third needle thus gets a delay of 0.4 seconds when they fly together, and of 4 seconds
    // otherwise.
    const float spacing = MagicNeedleBooster::Option() == NeedleAnimation::Together ? 0.2f : 2;
    for (int i = 0; i < Count(activeMagicNeedleBoosters); ++i) {
        const Ref<Slot> slot = SlotManager::Instance()->GetSlots().at(i);
        activeMagicNeedleBoosters[i]->Init(cells.at(i), slot, spacing * static_cast<float>(i));
        co_await Seconds(0.13f);
    }
}

void MagicNeedleGroup::Close() {
    HapticManager::Instance()->PlaySoft();
    for (const auto& needle : activeMagicNeedleBoosters) needle->RotateEffect();
    tween::Sequence(this)
        .Append(Springy(tween::Scale(pillowModel, {1, 1.4f, 1}, 0.7f)))
        .Append(Springy(tween::Scale(pillowModel, 1, 0.7f)));
    Springy(tween::LocalRotate(node, Upright + Vec3(0, 0, 20), 1));
    Springy(tween::LocalMove(node, Axis::Z, -9, 1)).OnComplete([this] { SlideOut(); });
}

void MagicNeedleGroup::SlideOut() {
    Springy(tween::LocalMove(node, Axis::X, 10, 1)).OnComplete([this] { parent->SetActive(false); });
    Springy(tween::LocalRotate(node, Upright, 0.5f));
    CallAfter(0.3f, &MagicNeedleGroup::PlayHapticSoftInvoke);
    // The shade was detached in Darken, so switching off the parent does not hide it and it needs
    // its own call.
    tween::Fade(blackEffect, 0, 1).OnComplete([this] { blackEffect->node.SetActive(false); });
    ShadeTableSides(0, 1);
}

void MagicNeedleGroup::PlayHapticSoftInvoke() {
    HapticManager::Instance()->PlaySoft();
}

void MagicNeedleGroup::MagicNeedleActivated() {
    // With FilledInTurn each needle has already filled its bobbin on landing, and doing it here
    // would take knots a second time.
    if (MagicNeedleBooster::Option() != NeedleAnimation::FilledInTurn) {
        for (const auto& needle : activeMagicNeedleBoosters) needle->MagicNeedleActivate(nullptr);
    }
    // Touches have been locked since Init and stay so for one more second while the bobbins fill.
    CallAfter(1, &MagicNeedleGroup::SetTrueTouchHandlerSetShouldUpdateWork);
}

void MagicNeedleGroup::SetTrueTouchHandlerSetShouldUpdateWork() {
    PopUpManager::Instance()->ReleaseBoardInput();
    MagicNeedleHandler::MagicNeedleIsFinish = true;
}

}  // namespace vintral
