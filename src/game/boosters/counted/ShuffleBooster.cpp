/*
 * Rearranges the colours in the fabrics so that some fronts suit the bobbins waiting in the slots.
 * OnTap refuses while a cut, an earlier shuffle or an unravelling fabric is in the way; ApplyBoost
 * ends the activation and calls ShuffleKnotIds, which picks the wanted colours, shuffles the
 * fabrics and then spends the use. The tutorial first sends a bobbin to a slot, and
 * _isTutorialShuffle makes the next shuffle favour its colour and cost nothing.
 */
#include "game/boosters/counted/ShuffleBooster.h"

#include "engine/core/Random.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/counted/TutorialSteps.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr int MostSteeredFabrics = 7;

bool IsAnySlotBeingCut() {
    return std::ranges::any_of(SlotManager::Instance()->GetSlots(),
                               [](const Ref<Slot>& slot) { return slot->GetIsScissorsActive(); });
}

bool IsUnravelling(const Ref<KnotHandler>& fabric) {
    // After a cut two ropes can work on one fabric, and the first to end clears its flag.
    const auto isClaimed = [](const Ref<Knot>& knot) { return !knot->GetIsAvailable(); };
    return fabric->GetIsContinue() || std::ranges::any_of(fabric->GetKnots(), isClaimed);
}

/// The colours to bring forward, one for each steered fabric.
std::vector<int> WantedColors(bool isTutorial) {
    // The clamp keeps a remote value that is negative or too large from giving a bad size further
    // down.
    const int steered = std::clamp(RemoteManager::Instance()->shuffleGuaranteedSelectCount, 0, MostSteeredFabrics);
    SlotManager::Slots slots = SlotManager::Instance()->GetSlots();
    if (steered < MostSteeredFabrics) {
        // With fewer steered fabrics than the maximum the list may be cut short, so the fullest
        // bobbins go first. With 2 steered and open ropes of 1, 2 and 0, the second and first
        // slots are served. Equal slots keep their order.
        std::ranges::stable_sort(slots, std::greater{},
                                 [](const Ref<Slot>& slot) { return slot->GetCurrentOpenRopeValue(); });
    }

    std::vector<int> colors;
    for (const Ref<Slot>& slot : slots) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (bobbin && bobbin->GetIsAvailable()) colors.push_back(bobbin->GetBobbinId());
    }
    if (!isTutorial) {
        // Takes the smaller count, since resize would otherwise pad the list with colour 0.
        colors.resize(std::min(Count(colors), steered));
    } else if (!colors.empty()) {
        // Three fronts of its colour fill the bobbin that the tutorial has sent.
        const int taught = colors.front();
        // One waiting colour becomes three entries, and the list is not cut to the steered count
        // here.
        colors.insert(colors.end(), 2, taught);
    }
    return colors;
}

/// False when no fabric had anything to swap.
bool ShuffleFabrics(const std::vector<int>& wanted) {
    // A copy, so that the random order does not reach KnotManager's own list.
    std::vector<Ref<KnotHandler>> fabrics = KnotManager::Instance()->GetKnotHandlers();
    Random::Shuffle(fabrics);
    int swaps = 0;
    for (int i = 0; i < Count(fabrics); ++i) {
        // The first fabrics in the random order each get one wanted colour, the rest take any.
        // With 3 wanted colours and 5 fabrics, the last 2 are left to chance.
        swaps += fabrics[i]->Shuffle(i < Count(wanted) ? wanted[i] : KnotHandler::AnyColor);
    }
    return swaps > 0;
}

BoosterTutorial::Cells TopRow() {
    GridManager& grid = *GridManager::Instance();
    BoosterTutorial::Cells cells = grid.GetAllGridCells();
    // Cells are taken as stored row by row from the top, so the first gridWidth of them are the
    // top row. The minimum keeps a shorter list from being filled up with null cells.
    cells.resize(std::min(Count(cells), grid.GetData()->gridWidth));
    return cells;
}

}  // namespace

void ShuffleBooster::OnTap() {
    if (IsRainbowYarnAtWork()) return;
    BoosterManager& bar = *BoosterManager::Instance();
    const HapticManager& haptics = *HapticManager::Instance();
    if (!bar.GetShuffleAvailable() || IsAnySlotBeingCut()) return haptics.PlayWarning();

    // Kept for ShuffleKnotIds, which needs to know later that this tap belonged to the tutorial.
    _isTutorialShuffle = bar.GetIsTutorialTime();
    if (_isTutorialShuffle) BoosterTutorial::ReleaseScreen();
    CancelOtherBooster();
    if (!UseControl()) return;
    // Swapping knots under a rope that is pulling them would change the colour it is working on,
    // so the tap is refused before the booster is activated.
    if (std::ranges::any_of(KnotManager::Instance()->GetKnotHandlers(), IsUnravelling)) return haptics.PlayWarning();

    haptics.PlayRigid();
    bar.ActivateBooster(*this);
    OpenOrCloseGreenOutline(true);
}

void ShuffleBooster::ApplyBoost() {
    // The shuffle waits for no second tap, so it stops being the active booster before the swaps
    // begin.
    BoosterManager::Instance()->DeactivateBooster(true);
    ShuffleKnotIds();
    CloseGreenOutlineInvoke();
}

void ShuffleBooster::ShuffleKnotIds() {
    BoosterManager& bar = *BoosterManager::Instance();
    // The slot row makes it available again when the swaps have played.
    bar.SetShuffleAvailable(false);
    SlotManager::Instance()->SetNotAgainBobbinControlForShuffle();
    if (!ShuffleFabrics(WantedColors(_isTutorialShuffle))) {
        HapticManager::Instance()->PlayWarning();
        // With no swaps to play, nothing would make the shuffle available again, so it is done
        // here. The use is neither reported nor spent.
        bar.SetShuffleAvailable(true);
        return;
    }
    AudioManager::Instance()->PlayOrStopShuffle(true);
    bar.ReportUse(boosterID);
    // A tutorial shuffle is reported like any other, but does not take a use from the player.
    if (!_isTutorialShuffle) ConsumeUse();
}

// The tutorial.

void ShuffleBooster::StartTutorial() {
    using namespace BoosterTutorial;
    BeginTutorial(boosterID);
    BoosterManager::Instance()->OpenOrCloseBlackFade(true);

    // Looks in the top row first. Only if that has no target is the whole grid searched, and the
    // colour found there moved to the front.
    Ref<GridCell> target = FindTargetCell(GetValidGridCells(TopRow()));
    if (!target) {
        const Cells candidates = GetValidGridCells(GridManager::Instance()->GetAllGridCells());
        target = MoveColorToFirst(FindTargetCell(candidates), candidates);
    }
    // On failure neither the pointing finger nor the board lock may be scheduled.
    if (!SendToSlotOrEnd(target)) return;

    CallAfter(FingerDelay, &ShuffleBooster::TutorialInvoke);
    CallAfter(BoardLockDelay, &ShuffleBooster::SetTouchManagerShouldUpdateWorkInvoke);
}

void ShuffleBooster::TutorialInvoke() {
    BoosterTutorial::PointAtButton(boosterID);
}

void ShuffleBooster::SetTouchManagerShouldUpdateWorkInvoke() {
    BoosterTutorial::LockBoard();
}

}  // namespace vintral
