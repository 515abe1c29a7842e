/*
 * Runs the footage panel for game settings: speed, fabric depth, slots, coins, boosters, level,
 * and what is shown on screen. OnStart wires the controls and ends in StartControl, which reads
 * the stored state, applies it to the scene and sets the switches to match. Handlers do the
 * reverse, storing a change and applying it. ResetGameSettings writes defaults and then runs
 * StartControl again, so that method has to bear being repeated. Switches are restored silently,
 * which keeps reading the state from writing it.
 */
#include "game/devtools/footage/CreativeGameSettings.h"

#include "engine/core/Parse.h"
#include "engine/store/Store.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotHandlersParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/devtools/sets/CoreOptionSets.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/levels/scenery/GlassControl.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/menus/tutorial/FingerPointer.h"

namespace vintral {
namespace {

// Indexes into scrollControls, so the layout must add the sliders in this order.
enum Control { GameSpeed, KnotsPosition };

// The lower end is 0.01 and not 0, so the slider cannot stop time altogether.
constexpr CreativeSetting Speed{"GameSpeed", 0.01f, 10, "GameSpeed: {:.2f}"};
constexpr CreativeSetting KnotsPos{"KnotsPos", -3, 10, "Knots Position: {:.2f}"};
/// The fabrics' own depth, to which the knots control adds.
constexpr float KnotHandlerZ = 0.9000001f;
constexpr int CoinStep = 1000;
constexpr int BoosterStep = 10;
/// Scissors, bobbins up and shuffle.
constexpr int CountedBoosters = 3;
// Limits the slots the panel handles, and is the length of the list a reset stores.
constexpr int SlotRowLength = 7;
constexpr std::string_view SlotsKey = "SlotsCount";

// Inactive bars are included, since a bar that was hidden has to be found again to be shown. The
// glass lookup below includes them for the same reason.
void ShowSlotBars(bool isShown) {
    for (const Ref<SlotBar>& bar : Scenes::FindAll<SlotBar>(Inactive::Include)) bar->node.SetActive(isShown);
}

Ref<GlassControl> FirstGlassCover() {
    return Scenes::Find<GlassControl>(Inactive::Include);
}

}  // namespace

void CreativeGameSettings::OnStart() {
    setLevelBtn->onClick.Subscribe(this, &CreativeGameSettings::SetLevel);
    increaseCoinBtn->onClick.Subscribe(this, &CreativeGameSettings::IncreaseCoin);
    decreaseCoinBtn->onClick.Subscribe(this, &CreativeGameSettings::DecreaseCoin);
    addBoostersBtn->onClick.Subscribe(this, &CreativeGameSettings::AddBoosters);
    resetBtn->onClick.Subscribe(this, &CreativeGameSettings::ResetGameSettings);
    clearPrefsBtn->onClick.Subscribe(this, &CreativeGameSettings::ClearPrefs);
    disableUiBtn->onClick.Subscribe(this, &CreativeGameSettings::DisableUI);
    enableUiBtn->onClick.Subscribe(this, &CreativeGameSettings::EnableUI);
    bobbinsUpBtn->onClick.Subscribe(this, &CreativeGameSettings::TriggerBobbinsUpEffect);
    for (const Ref<ui::Toggle>& toggle : toggles) {
        // The new state is ignored, because SlotsCountChange reads every switch again.
        toggle->onChanged.Subscribe(this, [this](bool) { SlotsCountChange(); });
    }
    glassToggle->onChanged.Subscribe(this, &CreativeGameSettings::GlassChange);
    fingerToogle->onChanged.Subscribe(this, &CreativeGameSettings::FingerChange);
    showPercentagesToogle->onChanged.Subscribe(this, &CreativeGameSettings::ShowPercentagesChange);
    bobbinIdleAnimation->onChanged.Subscribe(this, &CreativeGameSettings::BobbinAnimationChange);
    openXEffect->onChanged.Subscribe(this, &CreativeGameSettings::XEffectChange);
    StartControl();
}

void CreativeGameSettings::StartControl() {
    levelNumberInputField->SetTextSilently(std::to_string(PlayerData::LevelNumber()));

    // Normal speed, 1, when nothing is stored: position 0.99 / 9.99, about 0.1. Starting the
    // control also sets the time scale at once.
    scrollControls.at(GameSpeed).Start(Speed.PositionOf(Speed.Stored(1)), Speed, this, &Time::SetScale);

    knotHandlersParent = Scenes::Find<KnotHandlersParent>();
    if (!notKnotsPositionControl) StartKnotsPositionControl();

    // 1 means hidden, so an interface whose state was never changed is shown. Either call stores
    // the same state again.
    if (Prefs::GetInt("UiState") == 1) {
        DisableUI();
    } else {
        EnableUI();
    }
    ApplySlotsCount();

    // This switch is on when the glass is hidden. Otherwise the cover is left as the scene has it.
    const bool isGlassHidden = Prefs::GetInt("Glass") == 1;
    if (isGlassHidden) {
        if (const auto glass = FirstGlassCover()) glass->node.SetActive(false);
    }
    glassToggle->SetOnSilently(isGlassHidden);
    // The hand is made with every level and shows at first: a hand switched off stays off at the next level.
    const bool isFingerShown = Prefs::GetInt("FingerCreativeState") == 1;
    SetFingerShown(isFingerShown);
    fingerToogle->SetOnSilently(isFingerShown);
    if (Prefs::GetInt("BobbinAnimationIdleState") == 1) {
        bobbinIdleAnimation->SetOnSilently(true);
        TriggerBobbinsUpEffect();
    }
    if (Prefs::GetInt("XEffect") == 1) openXEffect->SetOnSilently(true);
    // The key holds 1 for hidden, the opposite of the switch, so that bars show by default. Its
    // spelling is shared with the reset and the change handler and must stay the same in all
    // three.
    const bool areBarsHidden = Prefs::GetInt("ShowPercentagesd") == 1;
    if (areBarsHidden) ShowSlotBars(false);
    showPercentagesToogle->SetOnSilently(!areBarsHidden);
}

void CreativeGameSettings::StartKnotsPositionControl() {
    initialKnotHandlerZValue = KnotHandlerZ;
    // An unset depth, like a stored 0, starts at 0.
    const float position = KnotsPos.PositionOf(KnotsPos.Stored(0));
    // The parent is looked at on every move, not just at the start. With it, a value of 3.5
    // becomes a depth of 0.5; without it, each fabric gets the value plus 0.9, so 2 gives about
    // 2.9.
    scrollControls.at(KnotsPosition).Start(position, KnotsPos, this, [this](float value) {
        if (knotHandlersParent) {
            // The parent takes the slider's own 0..1 as its depth.
            Node& parent = knotHandlersParent->node;
            const Vec3 at = parent.LocalPosition();
            parent.SetLocalPosition({at.x, at.y, KnotsPos.PositionOf(value)});
        } else if (const auto fabrics = KnotManager::Instance()) {
            for (const Ref<KnotHandler>& fabric : Snapshot(fabrics->GetKnotHandlers())) {
                fabric->ChangePositionForCreative(value + initialKnotHandlerZValue);
            }
        }
    });
}

/// The row as it was when the panel first started; a stored entry beyond it, or beyond the switches, is passed over.
void CreativeGameSettings::ApplySlotsCount() {
    // Taken once and kept, so that an index means the same slot however often the settings are
    // restored or slots are taken out.
    if (slots.empty()) {
        if (const auto row = SlotManager::Instance()) slots = row->GetSlots();
        if (Count(slots) > SlotRowLength) slots.resize(SlotRowLength);
    }
    // A shorter row leaves switches without a slot; those are hidden.
    for (int index = 0; index < Count(toggles); ++index) toggles[index]->node.SetActive(index < Count(slots));
    if (!engine::Store::Has(SlotsKey)) return;
    // While this is up SlotsCountChange returns at once, so a half-restored row cannot overwrite
    // the stored list.
    notSlotChange = true;
    const std::vector<int> entries = engine::Store::GetIntList(SlotsKey);
    // The shortest of the three bounds the loop: seven entries and seven switches over five slots
    // give five.
    const int usable = std::min({Count(entries), Count(slots), Count(toggles)});
    for (int index = 0; index < usable; ++index) {
        // Only zeros need work. From 1, 1, 0, 1 the third slot is taken out and its switch turned
        // off, and the others are left alone.
        if (entries[index] != 0) continue;
        if (slots[index]->node.ActiveSelf() && SlotManager::Instance())
            SlotManager::Instance()->DisableSlot(slots[index]);
        toggles[index]->SetOnSilently(false);
    }
    notSlotChange = false;
}

// Goes through the whole row whichever switch was moved, then stores one entry for each slot in
// switch order: 1 for in, 0 for out. AddDisabledSlot is therefore also called for slots that never
// left the row.
void CreativeGameSettings::SlotsCountChange() {
    const auto manager = SlotManager::Instance();
    if (notSlotChange || !manager) return;
    SlotManager& row = *manager;
    std::vector<int> entries;
    const int usable = std::min(Count(toggles), Count(slots));
    for (int index = 0; index < usable; ++index) {
        if (toggles[index]->IsOn()) {
            row.AddDisabledSlot(slots[index], index);
            entries.push_back(1);
        } else {
            // A slot that is already out must not be taken out, and counted, twice.
            if (slots[index]->node.ActiveSelf()) row.DisableSlot(slots[index]);
            entries.push_back(0);
        }
    }
    engine::Store::SetIntList(SlotsKey, entries);
}

void CreativeGameSettings::SetLevel() {
    // Text that does not parse as an integer leaves the level as it is.
    const std::optional<int> number = ParseInt(levelNumberInputField->GetText());
    if (!number) return;
    TamselGenericWrapper generic;
    generic.InputValue = *number;
    generic.SetLevel();
}

void CreativeGameSettings::IncreaseCoin() {
    Inventory::Coin.Add(CoinStep, "", true);
}

void CreativeGameSettings::DecreaseCoin() {
    // Never asks for more than there is: a balance of 300 loses 300 and ends at 0, one of 4500
    // loses 1000.
    Inventory::Coin.Spend(std::min(CoinStep, Inventory::Coin.Value()), "creative", true);
}

void CreativeGameSettings::AddBoosters() {
    const auto boosters = BoosterManager::Instance();
    if (!boosters) return;
    const auto& bar = boosters->GetActiveBoosters();
    // The counted boosters are the first three places of the bar, which may be shorter or have
    // empty places.
    for (int id = 0; id < std::min(CountedBoosters, Count(bar)); ++id) {
        if (bar[id]) bar[id]->AddUses(BoosterStep, "");
    }
}

// Stores the defaults first and lets StartControl bring sliders and switches in line with them.
// The finger, bobbin animation and X effect settings are not reset.
void CreativeGameSettings::ResetGameSettings() {
    Time::SetScale(1);
    Speed.Store(1);
    Prefs::SetInt("UiState", 0);
    if (const auto boosters = BoosterManager::Instance()) {
        const auto& bar = boosters->GetActiveBoosters();
        for (int id = 0; id < std::min(CountedBoosters, Count(bar)); ++id) {
            if (bar[id]) bar[id]->ResetCurrentUses();
        }
    }
    KnotsPos.Store(0);
    const std::vector<int> allOn(SlotRowLength, 1);
    engine::Store::SetIntList(SlotsKey, allOn);
    // Not silent, unlike elsewhere: the change has to reach SlotsCountChange, which puts the slots
    // back into the row. By the last change every switch is on, so the list it stores holds only
    // ones.
    for (const Ref<ui::Toggle>& toggle : toggles) toggle->SetOn(true);
    Prefs::SetInt("Glass", 0);
    Prefs::SetInt("ShowPercentagesd", 0);
    Prefs::SetInt("UiState", 0);
    StartControl();
}

// Goes no further than the panel's reset and the level, which is set to 0; other preferences stay.
void CreativeGameSettings::ClearPrefs() {
    ResetGameSettings();
    PlayerData::Level.Set(0);
}

void CreativeGameSettings::DisableUI() {
    for (const Ref<Node>& object : uiObjects) object->SetActive(false);
    Prefs::SetInt("UiState", 1);
}

void CreativeGameSettings::EnableUI() {
    for (const Ref<Node>& object : uiObjects) object->SetActive(true);
    Prefs::SetInt("UiState", 0);
}

// On hides the cover and stores 1, as StartControl expects.
void CreativeGameSettings::GlassChange(bool isOn) {
    Prefs::SetInt("Glass", isOn ? 1 : 0);
    if (const auto glass = FirstGlassCover()) glass->node.SetActive(!isOn);
}

void CreativeGameSettings::FingerChange(bool isOn) {
    Prefs::SetInt("FingerCreativeState", isOn ? 1 : 0);
    SetFingerShown(isOn);
}

void CreativeGameSettings::SetFingerShown(bool isShown) {
    // Looked up once and only tested for being there, as showing and hiding go through static
    // calls. Without a pointer in the scene, neither is made.
    if (!fingerObject) fingerObject = Scenes::Find<FingerPointer>(Inactive::Include);
    if (!fingerObject) return;
    if (isShown) {
        FingerPointer::Show();
    } else {
        FingerPointer::Hide();
    }
}

void CreativeGameSettings::ShowPercentagesChange(bool isOn) {
    // Stored inverted: bars on is 0, bars off is 1.
    Prefs::SetInt("ShowPercentagesd", isOn ? 0 : 1);
    ShowSlotBars(isOn);
}

void CreativeGameSettings::BobbinAnimationChange(bool isOn) {
    // Stored before the reload, so that a StartControl after it finds 0 and does not open the
    // bobbins again. Nothing here closes opened bobbins, so switching off goes through Reload.
    Prefs::SetInt("BobbinAnimationIdleState", isOn ? 1 : 0);
    if (isOn) {
        TriggerBobbinsUpEffect();
    } else {
        Reload();
    }
}

void CreativeGameSettings::XEffectChange(bool isOn) {
    Prefs::SetInt("XEffect", isOn ? 1 : 0);
}

// Reached from the button, which stores nothing, and from the idle animation switch, whose state
// makes StartControl repeat it.
void CreativeGameSettings::TriggerBobbinsUpEffect() {
    const auto grid = GridManager::Instance();
    if (!grid) return;
    for (const Ref<GridCell>& cell : Snapshot(grid->GetAllGridCells())) {
        // Set for every cell, before the test for a bobbin, so empty cells become available too.
        cell->isAvailable = true;
        const Ref<BobbinParent> bobbin = cell->GetBobbinParent();
        // Cells without an active bobbin that has a model are passed over.
        if (!bobbin || !bobbin->node.IsActive() || !bobbin->GetBobbinModel()) continue;
        bobbin->GetBobbinModel()->OpenForBobbinsUpBooster(bobbin);
        // An ice bobbin has its ice opened as well, after its model.
        if (bobbin->GetIsIceBobbin() && bobbin->GetIceParent()) bobbin->GetIceParent()->OpenBlendShape(bobbin);
    }
}

}  // namespace vintral
