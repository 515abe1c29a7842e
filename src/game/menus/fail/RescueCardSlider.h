#pragma once

#include "game/menus/fail/FailPlaces.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// The rescue cards of a fail popup on two pages side by side: the bundle's, then the pass's. With both shown, the
/// player swipes from one to the other, or the pages turn by themselves until they do; with one, it stands alone on
/// the first page. With none, the slider hides and the popup looks as it does without it.
class RescueCardSlider final : public Component {
public:
    /// The distance between the pages.
    static constexpr float PageStep = 984;
    static constexpr float TurnSeconds = 0.25f;
    static constexpr float TurnEverySeconds = 4.25f;

    static Ref<RescueCardSlider> Build(Node& parent, RescueCardHost host, Vec2 pageSize);

    /// Makes the cards the first time, then shows each that its popup allows and whose feature offers it, on the
    /// first page; answers whether any shows.
    bool Prepare(bool allowBundle, bool allowPass);
    /// Shows where its layout puts it, when a card shows.
    void ShowInPlace() { node.SetActive(_showsBundle || _showsPass); }
    /// Comes in under `panel`, which stands or will stand at `panelY` in the slider's parent.
    void Reveal(NodeArg panel, float panelY, float seconds);
    /// The lowest point of the cards and their dots in the slider's parent, once revealed.
    float Bottom() const;
    void SetExtraInfoTagText(const std::string& first, const std::string& second);

    bool ShowsBundle() const { return _showsBundle; }
    bool ShowsPass() const { return _showsPass; }
    /// Both cards show, so that swipes, dots and the automatic turning act.
    bool IsSliding() const { return ShowsBundle() && ShowsPass(); }

    /// Turns the pages every 4.25 s while both cards show, until the player turns them.
    void StartTurning();
    void StopTurning();
    /// The bundle's page, or the pass's, as a swipe or a buy button turns to it; only while both show.
    void TurnToBundle();
    void TurnToPass();

    /// Fades the bundle's card out and hides it, for the rest of the popup's attempt; the pass's card stays alone.
    void FadeOutBundle(float seconds);
    /// Hides the pass's card at once; the bundle's card, if shown, comes back to the first page.
    void HidePass();

private:
    void MakeCards();
    void TurnTo(int page);
    void LightDot(int page);
    void OnSwipe(int page, int direction);
    Routine TurnBySelf();

    RescueCardHost _host = RescueCardHost::OutOfSpace;
    Ref<ui::CanvasGroup> group;
    Ref<Node> pages;
    Ref<Node> bundlePage;
    Ref<ui::CanvasGroup> bundleGroup;
    Ref<Node> passPage;
    Ref<Node> dots;
    Ref<Node> leftDot;
    Ref<Node> rightDot;
    Ref<RescueCard> _bundle;
    Ref<RescueCard> _pass;
    bool _cardsMade = false;
    bool _showsBundle = false;
    bool _showsPass = false;
    bool _isTurningBySelf = false;
    RoutineHandle _turning;
    Tween _turn;
};

}  // namespace vintral
