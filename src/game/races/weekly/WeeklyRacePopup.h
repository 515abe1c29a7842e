#pragma once

#include <array>
#include <string>

#include "engine/core/TimeSpan.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/popups/framework/PopUpBase.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

struct WeeklyRaceLook;

/// One stage of a weekly race's stage popup.
struct WeeklyRaceStageSlot {
    Ref<Node> normalRoot;
    Ref<Node> titleBack;
    Ref<ui::Text> title;
    Ref<Node> tickRoot;
    Ref<Node> currentFx;
    Ref<ui::Button> rewardButton;
};

/// The parts of a stage popup, as its layout makes them.
struct WeeklyRacePopupParts {
    Ref<Node> dim;
    Ref<Node> panel;
    Ref<ui::Text> upperTimeText;
    Ref<ui::Text> stageInfoText;
    std::array<WeeklyRaceStageSlot, 3> stageSlots;
    Ref<Node> startButtonRoot;
    Ref<ui::Button> startButton;
    Ref<Node> startGoodContainer;
    Ref<Node> rewardsPanelRoot;
    Ref<Node> rewardsPanelContent;
};

/// The popup's parts in the race's look; `stacked` puts the stages in a column. The exit button is "exitButton".
WeeklyRacePopupParts LayWeeklyRacePopup(Node& root, const WeeklyRaceLook& look, bool stacked);

/// A weekly race's stage screen on the home screen: the time left in the week, how a stage is won, the week's three
/// stages (a tick when won, a glow on the one to play, their prizes in a bubble) and the start button with the stage's
/// start reward. A start begins the stage, shows a start reward that is due, and hands over to the matchmaking view.
/// `Race` is the race's manager; each race derives its own popup from this one.
template <class Race>
class WeeklyRacePopup : public PopUpBase, public UIToast::Settings {
public:
    using StageConfig = typename Race::StageConfig;
    using RewardEntry = typename StageConfig::RewardEntry;

    using StageSlot = WeeklyRaceStageSlot;

    /// Only while the race is on, unlocked and Active.
    void Open() override;
    void Close() override;
    void ExitBtnPressed() { Close(); }
    void SetUpperTimeText(const std::string& timeText);
    void RefreshUI();
    void RefreshTimeText();
    void OnStartButtonClicked();
    void OnStageRewardButtonClicked(int stageIndex);

    /// Raised by every close.
    Event<> OnClosed;
    /// Raised when the start button has begun a stage, before the popup closes.
    Event<> OnStartClicked;

    Ref<ui::Text> upperTimeText;
    Ref<ui::Text> stageInfoText;
    std::array<StageSlot, 3> stageSlots;
    Ref<Node> startButtonRoot;
    Ref<ui::Button> startButton;
    Ref<Node> startGoodContainer;
    Ref<Node> rewardsPanelRoot;
    Ref<ui::RectTransform> rewardsPanelRect;
    Ref<Node> rewardsPanelContent;
    float rewardsPanelOpenDuration = 0.18f;
    float rewardsPanelCloseDuration = 0.12f;
    /// 0 or less never.
    float rewardsPanelAutoCloseSeconds = 2;

protected:
    /// How a stage is won, for the next stage.
    virtual std::string StageInfoText(const StageConfig& next) const = 0;
    virtual std::string NoInternetText() const = 0;
    virtual std::string RaceName() const = 0;
    /// The countdown's words for the time left in the week.
    virtual std::string TimeText(TimeSpan remaining) const = 0;
    /// The countdown's words when the week's window cannot be found.
    virtual std::string WindowGoneText() const { return {}; }
    /// The stages stand in a column, so the prize bubble follows the slot's height rather than its width.
    virtual bool AreSlotsStacked() const = 0;
    /// The rope race asks for a connection before it looks for a stage; the token race after.
    virtual bool ChecksConnectionFirst() const = 0;
    virtual void OpenMatchMaking() = 0;
    /// What a start sounds and feels like beside the button's own click, once the stage has begun.
    virtual void PlayStartFeel() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}

    void OnCreate() override;
    void OnDestroy() override;
    /// Takes the parts that the layout made.
    void Take(const WeeklyRacePopupParts& parts);

    Ref<Race> _manager;

private:
    Ref<Race> FindManager();
    void RefreshStageInfoText();
    void RefreshStageSlots();
    void RefreshStartButtonInteractable();
    void ShowNoInternetToast();
    void ShowStartRewardThenMatchMaking(const StageConfig* stageConfig);
    void OpenStageRewardsPanel(int stageIndex, const StageConfig& stageConfig);
    void CloseStageRewardsPanelAnimated();
    void CloseStageRewardsPanelImmediate();
    void PopulateStartGoodContainer(const StageConfig* stageConfig);
    void PopulateStageRewardsTo(Node& content, const StageConfig& stageConfig);
    /// The centre of a stage's slot in the prize bubble's parent; false while a part is missing.
    bool TryGetSlotCentreInPanelSpace(int stageIndex, Vec3& centre) const;
    bool TryGetSlotXInPanelSpace(int stageIndex, float& x) const;
    bool TryGetSlotYInPanelSpace(int stageIndex, float& y) const;
    static bool HasPrizes(const StageConfig* stageConfig);
    static bool HasStartReward(const StageConfig& stageConfig);

    int _currentRewardStageId = -1;
    Tween _rewardsPanelTween;
    Tween _rewardsPanelAutoClose;
    Vec2 _rewardsPanelDefaultAnchored{};
    bool _rewardsPanelDefaultTaken = false;
};

}  // namespace vintral
