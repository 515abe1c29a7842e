/*
 * Chooses the active colour mode, moves it on after wins and passes a dark mode to the registered
 * scenery. InitColorModes gathers the modes that the remote configuration allows, and GetColorMode
 * picks among them by the player's saved index unless a dark mode is set. Scenery registers itself
 * on start, and DifficultyLevelControl redresses what has registered by then.
 */
#include "game/foundation/materials/MaterialManager.h"

#include "engine/core/Saturating.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/ColorModeLockObject.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/scenery/GroundStencilEnable.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void MaterialManager::OnStart() {
    // Must come before GetColorMode, which picks from the list that this fills.
    InitColorModes();
    slotLockMat = GetColorMode().materials.at(ColorMode::LockedSlot);
}

void MaterialManager::InitColorModes() {
    // A list that is already filled is kept, so a second start doesn't add the same modes again.
    if (*ColorModesIndexesCount > 0) return;
    for (const int index : RemoteManager::Instance()->colorModeIndexes) {
        if (HasIndex(colorModes, index)) ColorModes->push_back(colorModes[index]);
    }
    ColorModesIndexesCount = Count(*ColorModes);
}

const ColorMode& MaterialManager::GetColorMode() const {
    if (_darkMode) return *_darkMode;
    if (*ColorModesIndexesCount < 1) return colorModes.front();
    // The saved index can lie outside the list, for instance when fewer modes are configured than
    // before; it is then saved as 0, which exists because the list isn't empty here.
    if (!HasIndex(*ColorModes, PlayerData::CurrentColorModeIndex.Get())) PlayerData::CurrentColorModeIndex.Set(0);
    return ColorModes->at(PlayerData::CurrentColorModeIndex.Get());
}

void MaterialManager::IncreaseColorModeIndex() {
    const auto [control, mode] = ColorModeAfterWin();
    if (control != PlayerData::CurrentColorModeControlIndex.Get())
        PlayerData::CurrentColorModeControlIndex.Set(control);
    if (mode != PlayerData::CurrentColorModeIndex.Get()) PlayerData::CurrentColorModeIndex.Set(mode);
}

// Only calculates the new counter and mode; IncreaseColorModeIndex saves them. With an interval of
// 3, a counter of 2 goes back to 0 and the mode moves on by one, from the last mode to the first.
std::pair<int, int> MaterialManager::ColorModeAfterWin() const {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    const int control = PlayerData::CurrentColorModeControlIndex.Get();
    const int mode = PlayerData::CurrentColorModeIndex.Get();
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild) return {control, mode};
    // A win on a level that can wear a dark mode doesn't count towards the next change.
    if (CurrentDifficultyId() != 0 && remote->darkModeEnabled) return {control, mode};

    const int counted = engine::SaturatingAdd(control, 1);
    if (counted < remote->colorChangeInterval) return {counted, mode};
    const int next = mode + 1;
    return {0, next < Count(*ColorModes) ? next : 0};
}

void MaterialManager::AddActiveColorMode(Ref<ColorModeObject> object) {
    AddUnique(_activeColorModeObjects, object);
}

void MaterialManager::AddActiveColorModeLockObject(Ref<ColorModeLockObject> object) {
    _activeColorModeLockObjects.push_back(object);
}

void MaterialManager::DifficultyLevelControl() {
    if (!RemoteManager::Instance()->darkModeEnabled || IsLevelTestMode()) return;
    // Set before the objects are dressed, so scenery that starts later gets the dark mode through
    // GetColorMode.
    _darkMode = DarkModeOf(CurrentDifficultyId());
    if (_darkMode) {
        for (const auto& object : _activeColorModeObjects) {
            // The list can hold references to objects that no longer exist, hence the test.
            if (object) object->ChangeMaterial(_darkMode);
        }
        for (const auto& lock : _activeColorModeLockObjects) {
            if (lock) lock->ChangeMaterial(_darkMode);
        }
    }
    GroundStencilEnableControl();
}

void MaterialManager::GroundStencilEnableControl() {
    const Ref<LevelMechanicManager> mechanics = LevelMechanicManager::Instance();
    if (_groundStencilEnable && mechanics && mechanics->GetIsUndergroundParentActive())
        _groundStencilEnable->EnableStencilCutout();
}

const ColorMode* MaterialManager::DarkModeOf(int difficultyId) const {
    const std::array modes{&hardLevelColorMode, &veryHardLevelColorMode, &extremeLevelColorMode};
    // Difficulty 1 gives the first mode and 3 the last; 0 becomes index -1, which is out of range
    // and gives null, meaning no dark mode.
    return HasIndex(modes, difficultyId - 1) ? modes[difficultyId - 1] : nullptr;
}

}  // namespace vintral
