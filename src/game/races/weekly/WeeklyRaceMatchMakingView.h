#pragma once

#include <string>

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

struct WeeklyRaceLook;

/// The short screen between a weekly stage's start and its run view: its parts pop in, and a magnifier circles while
/// the dots count for a moment. Nobody is searched for: the stage has started, and its bots come when the run view
/// first asks for it.
class WeeklyRaceMatchMakingView : public Component {
public:
    void Open();
    void Close();

    Ref<ui::CanvasGroup> rootCanvasGroup;
    Ref<Node> titleImage;
    Ref<ui::Text> stageText;
    Ref<Node> mainImage;
    Ref<Node> magnifierImage;
    Ref<ui::Text> searchingText;
    float appearanceDelay = 0.1f;
    float appearanceScaleDuration = 0.22f;
    Ease appearanceScaleEase = Ease::OutBack;
    float minSearchingDuration = 1;
    float maxSearchingDuration = 3;
    float orbitRadius = 40;
    /// Degrees a second.
    float orbitSpeed = 180;
    float searchingDotInterval = 0.35f;
    std::string searchingBaseText = "Searching for opponents";

protected:
    /// The race's running stage, -1 without its manager.
    virtual int CurrentStageId() const = 0;
    /// The run view's first opening.
    virtual void OpenRunView() = 0;
    void Lay(Node& screen, const WeeklyRaceLook& look);

private:
    void OnCreate() override { CacheMagnifierDefaultPos(); }
    Routine Flow();
    void UpdateStageText();
    void KillAllTweens();
    void CacheMagnifierDefaultPos();
    void ResetMagnifier();
    void Finish();

    RoutineHandle _flow;
    Vec3 _magnifierDefaultLocalPos{};
    bool _magnifierPosCached = false;
};

}  // namespace vintral
