/*
 * Places a pointing finger on the board or on the UI and takes it away again. Either setter raises
 * the active flag, and TutorialControl lowers it and stops both fingers.
 */
#include "game/board/grid/TutorialManager.h"

#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/menus/tutorial/Finger.h"
#include "game/menus/tutorial/FingerUi.h"

namespace vintral {
namespace {

/// Over a good first bobbin of each of the first levels.
constexpr Vec3 FirstTaps[] = {{1.59f, 1.039f, -6.03f}, {0.03f, 1.039f, -6.03f}};

}  // namespace

void TutorialManager::OnStart() {
    const int level = PlayerData::Level.Get();
    // The level is a zero-based index into FirstTaps: levels 0 and 1 get a finger, level 2 is past
    // the end and gets none.
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild || !HasIndex(FirstTaps, level)) return;
    const Vec3 place = FirstTaps[level];
    SetFinger(place.x, place.y, place.z);
}

void TutorialManager::SetFinger(float position_x, float position_y, float position_z) {
    finger->SetPosition({position_x, position_y, position_z});
    _isTutorialActive = true;
}

void TutorialManager::SetFingerUi(float position_x, float position_y, bool setResetEuler) {
    if (setResetEuler) fingerUi->node.SetLocalEuler({});
    fingerUi->SetPosition({position_x, position_y});
    _isTutorialActive = true;
}

void TutorialManager::TutorialControl() {
    // Taps report here whether or not a finger is showing, so the flag makes later calls do
    // nothing.
    if (!_isTutorialActive) return;
    _isTutorialActive = false;
    finger->Stop();
    fingerUi->Stop();
}

void TutorialManager::Stop() {
    StopAllRoutines();
    fingerUi->node.SetActive(false);
}

}  // namespace vintral
