/*
 * Loads a cloth from its level record, shows the one model that the record asks for, and counts
 * completed bobbins down until that model opens. Apply copies the record and picks the model,
 * OnStart hands the first amount to the sign and registers the cloth with LevelMechanicManager,
 * and Control then runs the countdown. Apply has to come first, since OnStart reads both the
 * active model and the first count.
 */
#include "game/mechanics/cloth/ClothParent.h"

#include "game/board/grid/GridManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/format/RecordType.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/cloth/ClothModel.h"

namespace vintral {

void CLothTargetControl::Members(JsonMembers& members) {
    NameRecordType(members, "CLothTargetControl");
    members.All("BobbinColor, Amount", BobbinColor, Amount);
}

void ClothParent::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members.All("clothModelIndex, clothTargetControls", clothModelIndex, clothTargetControls);
}

void ClothParent::Apply(const LevelObjectData& data) {
    const auto& record = static_cast<const ClothParent&>(data);
    clothModelIndex = record.clothModelIndex;
    clothTargetControls = record.clothTargetControls;
    node.SetParent(GridManager::Instance()->node);
    LevelObjectData::Apply(data);
    // OnStart reads count 0, and SetClothModel looks the model up by this index, so a record that
    // lacks either is logged and its node switched off.
    if (clothTargetControls.empty() || !HasIndex(clothModels, clothModelIndex)) {
        Log::Error("[ClothParent] A cloth of model {} with {} counts cannot be built; skipped.", clothModelIndex,
                   clothTargetControls.size());
        node.SetActive(false);
        return;
    }
    SetClothModel(static_cast<ClothModelControl>(clothModelIndex));
}

void ClothParent::Save() {
    // Takes the model on show, so that a change made through SetClothModel is saved too.
    clothModelIndex = static_cast<int>(clothModelControl);
    LevelObjectData::Save();
}

void ClothParent::DisabledClothModels() {
    for (const auto& model : clothModels) model->node.SetActive(false);
}

void ClothParent::SetClothModel(ClothModelControl model) {
    clothModelControl = model;
    DisabledClothModels();
    activeClothModel = clothModels.at(static_cast<int>(model));
    // Turns the sign of activeClothModel, so it has to follow the assignment above.
    SetEulerAngle();
    activeClothModel->node.SetActive(true);
}

void ClothParent::SetEulerAngle() {
    // At a yaw of 90 the sign is turned by -90 about the cloth's centre, which cancels the
    // parent's turn in both place and tilt. Other yaws keep the pose from Build.
    const float yaw = node.LocalEuler().y;
    if (yaw != 90 && yaw != 270) return;
    const Vec3 turnBack{0, -yaw, 0};
    activeClothModel->bobbinAmountParent->SetLocalPosition(FromEuler(turnBack) * ClothModel::SignPosition)
        .SetLocalEuler(ClothModel::SignTilt + turnBack);
}

void ClothParent::OnStart() {
    if (CurrentLevelOverride().removeCloth) return node.SetActive(false);
    LevelMechanicManager::Instance()->AddActiveClothParent(this);
    activeClothModel->Init(clothTargetControls.at(0).Amount, this);
}

void ClothParent::Control(int /*bobbinId*/) {
    for (int i = 0; i < Count(clothTargetControls); ++i) {
        activeClothModel->DecreaseAmount();
        if (--clothTargetControls[i].Amount > 0) continue;
        // An amount of 3 goes 2, 1, 0, and the third bobbin gets here. Removing the entry shifts
        // the later ones, so the loop ends with it.
        TakeAt(clothTargetControls, i);
        if (clothTargetControls.empty()) {
            activeClothModel->Open();
            LevelMechanicManager::Instance()->RemoveActiveClothParent(this);
        }
        return;
    }
}

}  // namespace vintral
