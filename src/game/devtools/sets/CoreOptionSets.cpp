/*
 * Fills the debugger with option groups for level progress, the migration version, lives and the
 * inventory. Each group registers a factory while the program starts up, and its DeclareOptions
 * then ties a number field and buttons to the wrapper object. A button reads the field when it is
 * pressed, so one typed number serves all the buttons of its group. Changes to saved progress end
 * in a reload or restart, while currencies and lives are changed in the running game.
 */
#include "game/devtools/sets/CoreOptionSets.h"

#include <algorithm>

#include "engine/host/System.h"
#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/devtools/TamselDebuggerPrefsManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/UnlimitedLifeManager.h"
#include "game/levels/order/LevelLoopManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/UserInterface.h"
#include "game/social/SocialManager.h"

namespace vintral {
namespace {

constexpr std::string_view Source = "Debugger";

// The variables exist for their initialisers: calling Add there registers the groups before main
// code asks for them. The lambdas build a wrapper only when called.
[[maybe_unused]] const bool generic =
    DebugCategories().Add("Generic", [] { return std::make_unique<TamselGenericWrapper>(); });
[[maybe_unused]] const bool migration =
    DebugCategories().Add("Migration", [] { return std::make_unique<TamselMigrationWrapper>(); });
[[maybe_unused]] const bool life = DebugCategories().Add("Life", [] { return std::make_unique<TamselLifeWrapper>(); });
[[maybe_unused]] const bool inventory =
    DebugCategories().Add("Inventory", [] { return std::make_unique<TamselInventoryWrapper>(); });

// The field is passed by reference, so a negative number is corrected in the field too and not
// just for this one call.
void Add(ICurrency& currency, int& field) {
    currency.Add(RaisedToZero(field), std::string(Source), true);
}

void Spend(ICurrency& currency, int& field) {
    currency.Spend(RaisedToZero(field), std::string(Source), true);
}

}  // namespace

void TamselGenericWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("InputValue", InputValue)
        .Button("ResetStorage",
                [] {
                    PlayerData::Reset();
                    Restart();
                })
        .Button("SetLevel", [this] { SetLevel(); })
        .Button("GoToLevelID", [this] { GoToLevelID(); })
        .Button("ToggleDebugButtonVisibility", [this] { ToggleDebugButtonVisibility(); })
        .Button("ToggleEnvForDebug", ToggleEnvForDebug)
        .Labelled("!ToggleEnvForDebug!")
        .Button("PrintMachineID",
                [] { Log::Info("Vintral Editor Machine Hardware ID: {}", engine::System::DeviceId()); });
}

// Level numbers start at 1 and the saved index at 0. With index 7 saved, which is level 8, asking
// for 5 clears the played levels after 4 and saves index 4. Asking for 8 fails the test 8 <= 7, so
// the levels before 8 are marked as played and index 7 is saved again.
void TamselGenericWrapper::SetLevel() {
    // Level 0 would be the saved index -1, and every level of the campaign would count as played.
    InputValue = std::max(InputValue, 1);
    const int number = InputValue;
    const int savedIndex = PlayerData::Level.Get();
    const int loopPosition = PlayerData::CurrentLoopLevelIndex.Get();
    // Outside the game scene there are no level lists to mark or clear the played levels by, and a level index
    // without them would load some other level under the number.
    const auto manager = LevelManager::Instance();
    if (!manager) return;
    const std::vector<int> campaign = manager->TrimmedLevelFunnelIds();
    const std::vector<int> loop = manager->TrimmedLevelFunnelLoopIds();
    // Going back, the target level itself must be unplayed too, or the next level loads under its number.
    if (number <= savedIndex) {
        LevelLoopManager::ClearPlayedLevelsAfter(number - 1, loopPosition, campaign, loop);
    } else {
        LevelLoopManager::MarkLevelsBeforeAsCompleted(number, loopPosition, campaign, loop);
    }
    // Saved after the played levels are adjusted and before the reload, so that the reloaded scene
    // finds both in agreement.
    PlayerData::Level.Set(number - 1);
    Reload();
}

// Turns an ID into a level number by its place in the campaign list and leaves the rest to
// SetLevel. If the list were 12, 7, 30, ID 7 would be found at place 1 and become level 2. The
// loop list isn't searched, and an ID that occurs twice gives its first place.
void TamselGenericWrapper::GoToLevelID() {
    RaisedToZero(InputValue);
    const auto manager = LevelManager::Instance();
    if (manager) {
        const std::vector<int> campaign = manager->TrimmedLevelFunnelIds();
        const auto found = std::ranges::find(campaign, InputValue);
        if (found != campaign.end()) {
            // The number replaces the ID in the field, because SetLevel takes its input from
            // there. A second press would look that number up as an ID.
            InputValue = int(found - campaign.begin()) + 1;
            SetLevel();
            return;
        }
    }
    Log::Warning("Level ID not found");
}

// An unset flag reads as false, so the first press turns the button on. The choice is stored even
// when there is no user interface to refresh.
void TamselGenericWrapper::ToggleDebugButtonVisibility() {
    using namespace TamselDebuggerPrefsManager;
    const bool shown = LoadFromPlayerPrefs(GenericPrefsPrefix, ShowDebugButtons, false);
    SaveToPlayerPrefs(GenericPrefsPrefix, ShowDebugButtons, !shown);
    if (const auto screens = UserInterface::Instance()) screens->SetDebugButtonVisibility();
}

void TamselGenericWrapper::ToggleEnvForDebug() {
    *SocialManager::EnvOverrideForDebugSwitch = !*SocialManager::EnvOverrideForDebugSwitch;
    Log::Info("EnvOverrideForDebugSwitch is now {}", *SocialManager::EnvOverrideForDebugSwitch ? "ON" : "OFF");
}

void TamselMigrationWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("GetCurrentMigrationVersion", GetCurrentMigrationVersion)
        .Button("ClearMigrationVersion", ClearMigrationVersion);
}

void TamselMigrationWrapper::GetCurrentMigrationVersion() {
    Log::Info("Current PlayerData MigrationVersion: {}", PlayerData::MigrationVersion.Get());
}

// Removes the key itself instead of storing a zero, so the version counts as never written.
void TamselMigrationWrapper::ClearMigrationVersion() {
    engine::Store::Delete(PlayerData::MigrationVersion.key);
    Log::Info("PlayerData MigrationVersion cleared.");
}

void TamselLifeWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("LifeInputValue", LifeInputValue)
        .Button("AddLife", [this] { AddLife(); })
        .Button("SpendLife", [this] { SpendLife(); })
        .Button("Refill",
                [] {
                    if (const auto lives = LifeTimerController::Instance()) lives->SetRefill();
                })
        .Button("AddUnlimitedLife", [this] { AddUnlimitedLife(); })
        .Button("SetUnlimitedTime", [this] { SetUnlimitedTime(); })
        .Button("RemoveUnlimitedLife", RemoveUnlimitedLife);
}

// A count above the maximum becomes a single refill, which also keeps a huge number from running
// the loop. A count equal to the maximum still adds lives one by one.
void TamselLifeWrapper::AddLife() {
    const auto lives = LifeTimerController::Instance();
    if (!lives) return;
    const int count = RaisedToZero(LifeInputValue);
    if (count > LifeTimerController::MaxLifeCount()) {
        lives->SetRefill();
        return;
    }
    for (int i = 0; i < count; ++i) lives->AddLife();
}

void TamselLifeWrapper::SpendLife() {
    const auto lives = LifeTimerController::Instance();
    if (!lives) return;
    // Limited to the lives held: asking for 10 with 3 left spends 3. The limit is taken once,
    // before the loop starts to lower the count.
    const int count = std::min(RaisedToZero(LifeInputValue), PlayerData::CurrentLifeCount.Get());
    for (int i = 0; i < count; ++i) lives->SpendLife();
}

void TamselLifeWrapper::AddUnlimitedLife() {
    Add(Inventory::UnlimitedLife, LifeInputValue);
}

// Replaces the amount held, where AddUnlimitedLife adds to it.
void TamselLifeWrapper::SetUnlimitedTime() {
    Inventory::UnlimitedLife.Set(RaisedToZero(LifeInputValue), true);
}

// The amount is set to zero before the manager is told, so that it finds nothing left when it
// handles the end.
void TamselLifeWrapper::RemoveUnlimitedLife() {
    Inventory::UnlimitedLife.Set(0, true);
    UnlimitedLifeManager::DisabledUnlimitedLives();
}

void TamselInventoryWrapper::DeclareOptions(DebugOptions& options) {
    // A reference to the member, not a copy. The lambdas that capture it reach the wrapper's own
    // field after this function has returned, so the wrapper must outlive the options.
    int& amount = InventoryInputValue;
    options.Number("InventoryInputValue", amount)
        .Button("ResetInventory", [] { Inventory::Reset(); })
        .Button("SetCoins", [&amount] { Inventory::Coin.Set(RaisedToZero(amount), true); })
        .Button("AddCoins", [&amount] { Add(Inventory::Coin, amount); })
        .Button("RemoveCoins", [&amount] { Spend(Inventory::Coin, amount); })
        .Button("AddScissors", [&amount] { Add(Inventory::Scissors, amount); })
        .Button("RemoveScissors", [&amount] { Spend(Inventory::Scissors, amount); })
        .Button("AddBobbinsUp", [&amount] { Add(Inventory::BobbinsUp, amount); })
        .Button("RemoveBobbinsUp", [&amount] { Spend(Inventory::BobbinsUp, amount); })
        .Button("AddShuffle", [&amount] { Add(Inventory::Shuffle, amount); })
        .Button("RemoveShuffle", [&amount] { Spend(Inventory::Shuffle, amount); })
        .Button("ActivateNoAds", [] { Inventory::NoAds.Add(1, std::string(Source), true); })
        .Button("DeactivateNoAds", [] { Inventory::NoAds.Spend(1, std::string(Source), true); })
        .Button("AddAllBoosters",
                [&amount] {
                    // Each booster gets the full amount: 5 in the field adds 5 of all three, not 5
                    // shared between them.
                    for (ICurrency* booster : {&Inventory::Scissors, &Inventory::BobbinsUp, &Inventory::Shuffle}) {
                        Add(*booster, amount);
                    }
                })
        .Button("ResetAllBoosters", [] {
            for (ICurrency* booster : {&Inventory::Scissors, &Inventory::BobbinsUp, &Inventory::Shuffle}) {
                booster->Set(0, true);
            }
        });
}

}  // namespace vintral
