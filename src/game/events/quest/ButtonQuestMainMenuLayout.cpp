#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Vec2 WidgetSize{620, 190};
constexpr Vec2 PanelSize{540, 130};
constexpr float TokenSize = 150;
constexpr Vec2 BarSize{260, 60};
constexpr float RewardSize = 130;
constexpr Vec2 TimerSize{220, 60};
// Where the widget hides, above the screen's top edge, until the home screen opens it.
constexpr float ClosedY = 272;

}  // namespace

Ref<ButtonQuestMainMenuUIController> ButtonQuestMainMenuUIController::Build(Node& parent) {
    // Not a button yet: the card list that a tap opens is still to come.
    const kit::Widget root = kit::Box(parent, WidgetSize, "buttonQuest").At(ui::Top, {0, ClosedY});
    return AssembleOn<ButtonQuestMainMenuUIController>(root, [&](ButtonQuestMainMenuUIController& self, Node&) {
        self.rectTransform = root;
        const kit::Widget panel = kit::Panel(root, PanelSize).At(0, -14);

        const kit::Widget token = kit::Icon(panel, "quest_token", TokenSize).At(ui::Left, {-44, 0});
        self.multiplierText = kit::Label(token, "x1", 58).Outlined(kit::Frame).Size({TokenSize, 80}).At(0, -4);

        const kit::Widget bar = kit::ProgressBar(panel, BarSize, kit::Accent).At(-16, -8);
        self.progressBarFill = bar;
        self.progressBarText = kit::Label(bar, "0/1", 40).Outlined(kit::Frame).Size(BarSize);

        self.progressBarRewardContainer = kit::Box(panel, Vec2(RewardSize), "reward").At(ui::Right, {-14, -6});
        self.rewardIconSize = RewardSize;

        // The time left rides on the panel's top edge.
        self.timerText = kit::TimerTag(root, "", TimerSize).At(ui::Top, {0, -22});
        self.doubleRewardTagRoot =
            kit::Tag(root, "x2", kit::Danger, {100, 56}).Named("doubleRewardTag").At(ui::TopLeft, {4, 4}).Hidden();
    });
}

}  // namespace vintral
