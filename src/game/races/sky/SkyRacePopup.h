#pragma once

#include <array>

#include "engine/core/TimeSpan.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class SkyRaceManager;
class SkyRaceMatchMakingUIController;

/// The race's entry screen: the day's three stages, the prize and rule of the one to play, the time left, and the
/// start button, the cooldown or the note that the day is done.
class SkyRacePopup final : public PopUpBase {
public:
    struct StageSlot {
        Ref<Node> normalRoot;
        Ref<Node> titleBack;
        Ref<ui::Text> title;
        Ref<Node> tickRoot;
        Ref<Node> currentFx;
        Ref<Node> packContainer;
        /// The stage's picture: faint behind the stage's card pack, and clear when the stage gives none.
        Ref<ui::Image> trophy;
    };

    static Ref<SkyRacePopup> Build(Node& parent);

    void Open() override;
    void Close() override;
    void ExitBtnPressed() { Close(); }
    void StartBtnPressed();
    void HandleCountdownTick(TimeSpan remaining, bool isCooldown);

    /// Raised on every close, also when the race was not to be shown.
    Event<> OnClosed;
    /// Opened after a start.
    Ref<SkyRaceMatchMakingUIController> matchMakingUI;

    Ref<ui::Text> upperTimeText;
    Ref<ui::Text> stageInfoText;
    Ref<ui::Text> prizeText;
    std::array<StageSlot, 3> stageSlots;
    Ref<Node> startButtonRoot;
    Ref<ui::Button> startButton;
    Ref<Node> startGoodContainer;
    Ref<Node> cooldownRoot;
    Ref<ui::Text> cooldownText;
    Ref<ui::Text> lockedInfoText;

private:
    void RefreshStages();
    void PopulateStagePack(const StageSlot& slot, int stageIndex, bool visible);
    void RefreshStartArea();
    void ShowStartButton();
    void UpdatePrizeTextForNextStage();
    void UpdateStageInfoText();
    void BootstrapTickOnce();
    int ComputeCompletedCount() const;
    void ShowStartRewardThenMatchMaking();
    void PopulateStartGoodContainer();
    void ShowLocked();
    void OpenMatchMaking();

    Ref<SkyRaceManager> _skyRaceManager;
    bool _isTickSubscribed = false;
};

}  // namespace vintral
