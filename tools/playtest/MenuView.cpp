#include "playtest/MenuView.h"

#include "engine/ui/Button.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/PlayButton.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

constexpr auto PlayButtonPath = "PlayButton/box/playButton";

}  // namespace

bool CanPressPlay() {
    if (!UserInterface::IsOnMainMenu()) return false;
    const Ref<ui::Button> button = UserInterface::Instance()->GetMainMenu()->GetPlayButton()->GetButton();
    return button->AcceptsInput() && !tween::IsTweening(button->node.Parent()) && FindPressable(PlayButtonPath);
}

void UntilBoard(Playtest& play, const std::function<bool()>& orElse) {
    const auto hasArrived = [&] { return BoardTakesTaps() || (orElse && orElse()); };
    play.Until("the board", [&] { return hasArrived() || CanPressPlay(); });
    if (hasArrived()) return;
    TapButton(play, PlayButtonPath);
    play.Until("the board", hasArrived);
}

}  // namespace playtest
