#pragma once

#include <functional>
#include <memory>

#include "game/Game.h"

namespace vintral {

class BattlePass;
class BattlePassButtonUI;
class BattlePassPremiumOfferPopup;
class BattlePassStartedPopup;
class BattlePassUIManager;
class IBattlePass;
class TutorialUnmaskedGraphic;

/// Makes, keeps and finds the pass's screens on the home screen: the pass screen of each pass, the premium offer, the
/// season's start and the mask that points at the pass's button after it first opens.
class BattlePassUIFactory final : public Component {
public:
    template <class T>
    using Template = std::function<Ref<T>(Node& parent)>;

    void CreateUIFor(const std::shared_ptr<IBattlePass>& bp);
    bool IsAnyBattlePassUIOpen() const;
    Ref<BattlePassPremiumOfferPopup> CreateBattlePassOfferPopup();

    bool HasPendingSeasonStart() const { return _pendingSeasonStartBp != nullptr; }
    Ref<BattlePassStartedPopup> ShowPendingSeasonStartPopup();
    void CreateBpTutorialMaskIfPending();
    /// Takes away the mask that points at the pass's button, as one still waiting for a button that is not made.
    void DropButtonTutorialMask();
    void HandleSeasonStart(const std::shared_ptr<BattlePass>& bp);
    void CreateButtonTutorialMask(const std::shared_ptr<BattlePass>& bp);
    void BattlePassButtonSpawned(const Ref<BattlePassButtonUI>& button);

    Template<BattlePassUIManager> battlePassUIPrefab;
    Template<BattlePassPremiumOfferPopup> battlePassOfferPopupPrefab;
    Template<BattlePassStartedPopup> battlePassStartedPopupPrefab;
    Template<TutorialUnmaskedGraphic> battlePassButtonTutorialMask;
    /// Where screens and popups are made.
    Ref<Node> parentUIContainer;

    Ref<BattlePassButtonUI> battlePassButtonUI;
    Ref<TutorialUnmaskedGraphic> ActiveButtonTutorialMask;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CreateButtonTutorialMaskCor();

    bool _bpTutorialPending = false;
    std::shared_ptr<BattlePass> _pendingSeasonStartBp;
};

}  // namespace vintral
