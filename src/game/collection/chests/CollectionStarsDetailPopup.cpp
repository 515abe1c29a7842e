/*
 * Lists the star chests and turns a claim click into an opened chest and a reward screen.
 * RebuildView copies the model into _chests and fills a growing set of reused widgets from it, and
 * a clicked chest id is looked up in that copy. From enable to disable the popup listens for claim
 * clicks and for changed player data, which rebuild the view. A claim that succeeds closes the
 * popup, shows the rewards and then reopens it with a fresh model.
 */
#include "game/collection/chests/CollectionStarsDetailPopup.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/chests/CollectionStarChestWidget.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionStarsDetailPopup> CollectionStarsDetailPopup::Build(Node& parent) {
    return Assemble<CollectionStarsDetailPopup>(parent, "starsPopup", [](CollectionStarsDetailPopup& self, Node& root) {
        const kit::Popup popup(root, "Star Chests", {.width = 1020});
        popup.Spacing(28).Padding({50, 150, 50, 70});
        popup.Exit().OnClick(self, &CollectionStarsDetailPopup::Close);
        kit::Label(popup, "Spare cards turn into stars. Spend them on chests!", 52).Width(700);
        self.starCountText = kit::Title(kit::Well(popup, {400, 130}, kit::Frame), {}, 80);

        const kit::Widget list = kit::ScrollColumn(kit::Box(popup, {920, 840}), {}, 0).Into(self.chestContainer);
        Ref<ui::ScrollView>(list)->onDragBegan.Subscribe(self, &CollectionStarChestWidget::CloseAll);
        self.Wire(popup);
    });
}

void CollectionStarsDetailPopup::OnEnable() {
    CollectionStarChestWidget::OnClaimClicked.Subscribe(this, &CollectionStarsDetailPopup::OnClaimClicked);
    CollectionManager::OnPlayerDataChanged.Subscribe(
        this, [this] { RebuildView(CollectionManager::Instance()->GetStarsPopupModel()); });
}

void CollectionStarsDetailPopup::OnDisable() {
    CollectionStarChestWidget::OnClaimClicked.Unsubscribe(this);
    CollectionManager::OnPlayerDataChanged.Unsubscribe(this);
}

void CollectionStarsDetailPopup::Open() {
    _isOpen = true;
    Appear();
}

void CollectionStarsDetailPopup::Open(const CollectionStarsPopupModel& model) {
    // The content is set before the popup appears, so that it does not come up with the previous
    // chests.
    RebuildView(model);
    Open();
}

void CollectionStarsDetailPopup::Close() {
    // Clears the flag and tests its old value in one step. A second call ends here, without
    // another haptic or another disappearing animation.
    if (!std::exchange(_isOpen, false)) return;
    CollectionStarChestWidget::CloseAll();
    HapticManager::Instance()->PlaySoft();
    Disappear(0.15f);
}

void CollectionStarsDetailPopup::RebuildView(const CollectionStarsPopupModel& model) {
    starCountText->SetText(StarsText(model.starCount));
    _chests = model.starChestModels;
    const int count = Count(_chests);
    InstantiateWidgets(count);
    // Goes over the spawned widgets, not just the needed ones. After five chests, a model of three
    // leaves the last two widgets hidden but kept for later. The flag passed to Set is true for
    // all chests but the last.
    for (int i = 0; i < Count(_spawnedWidgets); ++i) {
        _spawnedWidgets[i]->node.SetActive(i < count);
        if (i < count) _spawnedWidgets[i]->Set(_chests[i], i < count - 1);
    }
}

void CollectionStarsDetailPopup::InstantiateWidgets(int needed) {
    while (Count(_spawnedWidgets) < needed) {
        const std::string name = fmt::format("chest{}", _spawnedWidgets.size() + 1);
        _spawnedWidgets.push_back(CollectionStarChestWidget::Build(*chestContainer, name));
    }
}

// The pointer leads into _chests, so it holds only until the next RebuildView assigns that vector.
const StarChestViewModel* CollectionStarsDetailPopup::FindChest(int chestId) const {
    const auto found =
        std::find_if(_chests.begin(), _chests.end(), [&](auto& chest) { return chest.chestId == chestId; });
    return found == _chests.end() ? nullptr : &*found;
}

void CollectionStarsDetailPopup::OnClaimClicked(int chestId) {
    const StarChestViewModel* chest = FindChest(chestId);
    if (!chest) return;
    if (!chest->canClaim) return ShowInsufficientStarsToast();

    // Opening the chest saves, which replaces the models.
    const GridRewardRequest request("Star Chest", "Tap to Claim", chest->rewards);
    // The request has to be made before this call, while `chest` still points at a live model. A
    // refusal leaves the popup open and shows no rewards.
    if (!CollectionManager::Instance()->OpenChestById(chestId)) return;
    Close();
    RewardUIManager::Instance()->Show(request, [self = Ref<CollectionStarsDetailPopup>(this)] {
        // The rewards may be dismissed much later, so the popup is tested again. The model is
        // fetched anew, as the claim has changed the player's stars.
        if (self) self->Open(CollectionManager::Instance()->GetStarsPopupModel());
    });
}

void CollectionStarsDetailPopup::ShowInsufficientStarsToast() {
    UIToast::ShowIfIdle(node, "Not enough stars!",
                        {.StartOffset = {0, -940}, .FontSize = 72, .TextColor = colors::White});
}

}  // namespace vintral::CollectionSystem
