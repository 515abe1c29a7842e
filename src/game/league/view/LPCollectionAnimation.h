#pragma once

#include <vector>

#include "game/Game.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeaguePointRewardView;

/// Hands over the league points of a claimed tournament: a ribbon with the amount, a burst of point icons that fly
/// into the points bar (or the total of a league without a goal), and the bar filling from the old value to the new.
/// It only shows them; the manager has added them.
class LPCollectionAnimationComponent final : public Component {
public:
    static Ref<LPCollectionAnimationComponent> Build(Node& parent);

    /// A `maxLP` below 1 counts the total instead of filling a bar.
    void PlaySequence(int startLP, int earnedLP, int maxLP, Node& iconContainer, Action onComplete);

    Ref<Node> lpRibbonObject;
    Ref<LeaguePointRewardView> lpRewardView;
    int iconCount = 8;
    float scatterRadius = 100;
    float iconStagger = 0.045f;
    float iconPopDuration = 0.22f;
    float iconScatterDuration = 0.28f;
    float iconHoverMin = 0.05f;
    float iconHoverMax = 0.18f;
    float flightDuration = 0.55f;
    float curveHeight = 80;
    float ribbonScaleInDuration = 0.35f;
    float ribbonHoldDuration = 0.5f;
    float ribbonScaleOutDuration = 0.18f;
    float barFillDuration = 1;
    Ref<Node> lpProgressObject;
    Ref<Node> lpProgressBar;
    Ref<ui::Slider> lpProgressBarImage;
    Ref<Node> lpProgressIconTarget;
    Ref<ui::Text> lpProgressText;
    Ref<Node> totalProgressObject;
    Ref<Node> totalProgressBar;
    Ref<Node> totalProgressIconTarget;
    Ref<ui::Text> totalProgressText;

private:
    /// Where the icons start, scatter to and end, and when the first of them arrives.
    struct Flights {
        Vec3 from;
        Vec3 to;
        float start = 0;
        float firstArrival = 0;
        std::vector<Vec3> scatter;
        std::vector<float> hover;
    };

    void ShowStart(int startLP, int earnedLP, int maxLP, bool barMode);
    Flights PlanFlights(Vec3 ribbonAt, Vec3 targetAt) const;
    void AppendRibbon(const Sequence& sequence, float hidden);
    void InsertIconFlights(const Sequence& sequence, Node& iconContainer, const Flights& flights,
                           const Ref<Node>& target);
    void InsertBarFill(const Sequence& sequence, float at, int startLP, int endLP, int maxLP);
    void InsertTotalCount(const Sequence& sequence, float at, int startLP, int endLP);
};

}  // namespace vintral
