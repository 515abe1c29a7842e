#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;

/// What the current tournament's kind asks of the player, where the player stands on the ladder, and the time left
/// in the season.
class LeagueTournamentViewInfoPopup final : public PopUpBase {
public:
    static Ref<LeagueTournamentViewInfoPopup> Build(Node& parent);

    void Open(bool isStreak);
    void ExitBtnPressed();

    Ref<ui::Text> headerText;
    /// The league's plate, with its name on it.
    Ref<ui::Image> currentLeagueTitleLabel;
    Ref<ui::Text> currentLeagueTitleText;
    Ref<ui::Slider> progressBarFillImage;
    Ref<ui::Text> progressBarText;
    Ref<Node> nextCrownRoot;
    Ref<ui::Image> currentCrownImage;
    Ref<ui::Image> nextCrownImage;
    Ref<ui::Text> currentCrownText;
    Ref<ui::Text> nextCrownText;
    Ref<Node> avatarContainerRectTransform;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> currentLPText;
    Ref<Node> streakBarRoot;
    Ref<ui::Text> descriptionText1;
    Ref<ui::Text> descriptionText2;
    Ref<ui::Text> descriptionText3;
    Ref<ui::Text> seasonTimeText;

private:
    void RefreshProgressBar();
    Routine SeasonCountdown();
    void StopCountdown();

    RoutineHandle _countdown;
};

}  // namespace vintral
