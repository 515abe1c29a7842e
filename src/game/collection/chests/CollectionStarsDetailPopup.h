#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpBase.h"

namespace vintral::CollectionSystem {

class CollectionStarChestWidget;

/// The chests that stars can buy. It looks like a popup, but as a part of the collections panel is not counted as one.
class CollectionStarsDetailPopup final : public PopUpBase {
public:
    static Ref<CollectionStarsDetailPopup> Build(Node& parent);

    void Open() override;
    void Open(const CollectionStarsPopupModel& model);
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildView(const CollectionStarsPopupModel& model);
    void InstantiateWidgets(int needed);
    const StarChestViewModel* FindChest(int chestId) const;
    void OnClaimClicked(int chestId);
    void ShowInsufficientStarsToast();

    Ref<ui::Text> starCountText;
    Ref<Node> chestContainer;
    std::vector<Ref<CollectionStarChestWidget>> _spawnedWidgets;
    std::vector<StarChestViewModel> _chests;
};

}  // namespace vintral::CollectionSystem
