/*
 * Builds the widgets of the life bar and hands them to the component as it is assembled. The pill
 * carries both timer labels in the same place, and ShowVisual displays one of them at a time. The
 * heart holds the count and the unlimited image, and both the bar and its plus button lead to
 * Tapped.
 */
#include "game/kit/Kit.h"
#include "game/levels/lives/LifeBar.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"
#include "game/menus/targets/TargetRegistryComponent.h"

namespace vintral {

Ref<LifeBar> LifeBar::Build(Node& parent, float x) {
    constexpr Vec2 Size{290, 96};
    constexpr float HeartSize = 132;
    constexpr ui::Insets TextInsets{88, 0, 56, 0};

    const kit::Widget bar = kit::Box(parent, {Size.x, HeartSize}).At(ui::Top, {x, HiddenY}).AsButton("lifeBar");
    return AssembleOn<LifeBar>(bar, [&](LifeBar& self, Node&) {
        self.rectTransform = bar.OnClick(self, &LifeBar::Tapped);
        const kit::Widget pill = kit::Pill(bar, {}, {}, Size);
        self.txtTimer = pill["label"].Fill(TextInsets);
        // The size is only a start: ShowUnlimitedText chooses it again for each text.
        self.txtTimerUnlimited = kit::Label(pill, {}, UnlimitedLifeTimer::FontSizeWithoutHours).Fill(TextInsets);
        self.txtTimerUnlimited->SetWrap(false);

        const kit::Widget heart = kit::Icon(bar, "heart", HeartSize).At(ui::Left, {18, 0});
        self.txtLifes = kit::Label(heart, {}, 64).At(0, 4).Outlined(kit::Danger);
        self.unlimitedImg = kit::Icon(heart, "heart_infinite", HeartSize).Hidden();
        AddGoodTargets(heart, TargetRegistryEnvironmentType::Home, GoodType::Hr, GoodType::Hr);

        self.plusIcon = kit::PlusButton(bar, "plusIcon", 76).At(ui::Right, {-6, 0}).OnClick(self, &LifeBar::Tapped);
    });
}

}  // namespace vintral
