/*
 * Keeps two bobbins linked through a pair of markers that point at each other, and swaps the
 * colour ids of the bobbins. A marker shows the id of its partner's bobbin, so both markers must
 * be initialised before SetColor is called on either.
 */
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/mechanics/switcher/ColorSwitcherModel.h"

namespace vintral {

void BobbinColorSwitcher::Initialize(Ref<BobbinParent> currentBobbinParent,
                                     Ref<BobbinColorSwitcher> targetBobbinColorSwitcher) {
    _currentBobbinParent = currentBobbinParent;
    _targetBobbinColorSwitcher = targetBobbinColorSwitcher;
}

void BobbinColorSwitcher::SetColor() {
    const int nextId = _targetBobbinColorSwitcher->_currentBobbinParent->GetBobbinId();
    colorSwitcherModel->SetColor(MaterialManager::Instance()->GetBobbingMaterial(nextId));
}

// Call this on one marker of a pair; a second call through the partner would swap the ids back.
void BobbinColorSwitcher::SwitchColor() {
    BobbinColorSwitcher& partner = *_targetBobbinColorSwitcher;
    const int formerId = _currentBobbinParent->GetBobbinId();
    _currentBobbinParent->SetIdAndMaterial(partner._currentBobbinParent->GetBobbinId(), true);
    partner._currentBobbinParent->SetIdAndMaterial(formerId, true);
    // Both ids must be settled before the markers are recoloured. If the bobbins had ids 2 and 5,
    // this one now has 5 and its marker shows 2.
    for (BobbinColorSwitcher* marker : {this, &partner}) {
        marker->SetColor();
        marker->JumpEffect();
    }
}

void BobbinColorSwitcher::JumpEffect() {
    colorSwitcherModel->JumpEffect();
    _currentBobbinParent->GetBobbinModel()->ColorSwitcherEffect();
}

void BobbinColorSwitcher::Disabled() {
    _currentBobbinParent->SetIsColorSwitcher(false, nullptr);
    BobbinModel& model = *_currentBobbinParent->GetBobbinModel();
    if (model.GetIsOpen()) model.OpenOrCloseTopCircleModel(false);
    node.SetActive(false);
}

}  // namespace vintral
