/*
 * Lays a tutorial mask over a tab's button and removes it at the first press. Showing builds the
 * mask and listens to the button; hiding, by that press or from outside, undoes both, so that the
 * mask can be shown again later.
 */
#include "game/collection/panel/CollectionsButtonTutorialPresenter.h"

#include "game/kit/Kit.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"

namespace vintral::CollectionSystem {

Ref<CollectionsButtonTutorialPresenter> CollectionsButtonTutorialPresenter::Build(Node& tab) {
    auto& presenter = tab.Add<CollectionsButtonTutorialPresenter>();
    presenter.button = tab.Get<ui::Button>();
    presenter.target = tab;
    presenter.tutorialMaskParent = kit::LayerRoot(kit::Layer::Tutorials);
    return presenter;
}

void CollectionsButtonTutorialPresenter::ShowTutorialMask() {
    if (_activeTutorialMask) return;
    _activeTutorialMask = ButtonQuestTutorialMask::Build(*tutorialMaskParent);
    _activeTutorialMask->Initialize(target, true);
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, &CollectionsButtonTutorialPresenter::OnButtonClickedOnce);
}

void CollectionsButtonTutorialPresenter::HideTutorialMask() {
    button->onClick.Unsubscribe(this);
    // The field is emptied first, so hiding twice is harmless and ShowTutorialMask may build a new
    // mask at once.
    if (const auto mask = std::exchange(_activeTutorialMask, {})) mask->HideAndDestroy();
}

}  // namespace vintral::CollectionSystem
