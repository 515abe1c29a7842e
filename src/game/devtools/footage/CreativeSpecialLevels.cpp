/*
 * Turns a press on a level button into two stored values, a switch and a level index, and then
 * reloads so that they take effect.
 */
#include "game/devtools/footage/CreativeSpecialLevels.h"

#include "game/foundation/debug/DebugOptions.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {}  // namespace

void CreativeSpecialLevels::OnStart() {
    for (int index = 0; index < Count(levelButtons); ++index) {
        levelButtons[index]->onClick.Subscribe(this, [index] { PlaySpecial(index); });
    }
    normalLevelsBtn->onClick.Subscribe(this, &CreativeSpecialLevels::ActivateSpecialLevelSetNull);
}

void CreativeSpecialLevels::PlaySpecial(int index) {
    Prefs::SetInt("SpecialLevelState", 1);
    Prefs::SetInt("SpecialLevelNumber", index);
    Reload();
}

// Only the switch is cleared. The stored index stays, and PlaySpecial overwrites it at the next
// pick.
void CreativeSpecialLevels::ActivateSpecialLevelSetNull() {
    Prefs::SetInt("SpecialLevelState", 0);
    Reload();
}

}  // namespace vintral
