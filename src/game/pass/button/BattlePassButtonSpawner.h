#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

class BattlePass;
class BattlePassButtonUI;
class BattlePassLockedButtonController;
class BattlePassTokenImage;
class BattlePassUIFactory;
class TokenAnimator;

/// The pass's place in the home screen's right column: a button for each running pass, or before the pass's level a
/// locked one. After a won level it plays the flight of the new points into the button.
class BattlePassButtonSpawner final : public MainMenuColumnButtonBase, public UIToast::Settings {
public:
    template <class T>
    using Template = std::function<Ref<T>(Node& parent)>;

    static Ref<BattlePassButtonSpawner> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }
    void Close() override;
    void SpawnIfReady();
    bool HasLandingAnimToPlay() const;
    Routine PlayLandingAnimRoutine(float startDelay);
    bool HasLandingAnimStarted() const { return _landingSeqId > 0; }
    bool IsLandingJumpCompleted() const { return _landingSeqId > 0 && _landingSeqId == _jumpCompletedSeqId; }
    void CancelLandingAnimWait();
    void StopLandingSpawnWaitOnly();
    Ref<BattlePassUIFactory> GetUIFactory();

    /// When the slot has opened with a pass button: the landing button.
    static inline Event<Ref<BattlePassButtonUI>> OnButtonSpawned;
    /// Once for each landing, when its last token has landed or its wait was called off.
    Event<> OnLandingLastJumpCompleted;

    Template<BattlePassButtonUI> passButtonPrefab;
    Template<BattlePassLockedButtonController> lockedPassButtonPrefab;
    Ref<Node> buttonContainer;
    Ref<BattlePassUIFactory> uiFactory;

    Ref<BattlePassButtonUI> buttonUI;
    std::vector<Ref<BattlePassTokenImage>> tokenImages;

protected:
    void OnOpenComplete() override;
    void OnCloseComplete() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Respawn();
    void FindFactoryAndRespawn();
    void SpawnLocked();
    void OnPassButtonTapped(const Ref<BattlePassButtonUI>& button);
    void ShowLockedToast();
    void UnhookLanding();

    Ref<ui::CanvasGroup> cg;
    bool _isUIActive = false;
    Ref<TokenAnimator> _landingAnimator;
    bool _landingCancelled = false;
    bool _lastSpawnDone = false;
    Subscription _landingHandler;
    Subscription _onLastJumpHandler;
    int _landingSeqId = 0;
    int _jumpCompletedSeqId = -1;
};

}  // namespace vintral
