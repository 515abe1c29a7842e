/*
 * Checks which target a good finds as environments are pushed and popped, how a counter adds up
 * amounts, and which word shows when bobbins are completed close together.
 */
#include "engine/render/paint/WorldText.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Kit.h"
#include "game/menus/effects/InGameTextEffect.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/targets/TargetTextEffectComponent.h"
#include "support/AppTest.h"

using namespace vintral;
using Environment = TargetRegistryEnvironmentType;

namespace {

using EffectsTest = AppTest;

TEST_F(EffectsTest, ATargetFallsBackToThePagesDefaultAndThenToTheBaseScreen) {
    auto& registry = Node::Create("registry").Add<TargetRegistryManager>();
    const kit::Widget bar = kit::Label(kit::LayerRoot(kit::Layer::Menu), "0");
    const kit::Widget page = kit::Group(kit::LayerRoot(kit::Layer::Pages));
    // Coin1 and Coin6 are the ends of a range: Coin2 finds this target below, while Scissors finds
    // none.
    AddGoodTargets(bar, Environment::Home, GoodType::Coin1, GoodType::Coin6, bar);
    AddDefaultTarget(page, Environment::Shop);
    Step();

    registry.SetEnvironment(Environment::Home);
    registry.PushEnvironment(Environment::Shop);
    registry.PushEnvironment(Environment::Shop);
    EXPECT_TRUE(registry.GetTarget(GoodType::Coin2)->IsDefault());
    // An inactive page's default no longer counts, so the same lookup now reaches the base
    // screen's label, although Shop is still on top.
    page->SetActive(false);
    const auto counter = registry.GetTarget(GoodType::Coin2)->TextEffect();
    registry.PopEnvironment();
    registry.PopEnvironment();
    EXPECT_EQ(registry.ActiveEnvironment(), Environment::Home);
    EXPECT_FALSE(registry.GetTarget(GoodType::Scissors));

    counter->SetText(5);
    counter->AnimateBy(10, 1);
    Step();
    // This amount comes one step into the first one's count, and neither may be lost: 5 + 10 + 10
    // = 25.
    counter->AnimateBy(10, 1);
    Wait(2);
    EXPECT_EQ(counter->targetText->GetText(), "25");
}

TEST_F(EffectsTest, TwoToFourBobbinsTogetherArePraised) {
    InstallSound(Scenes::Root());
    const Ref<InGameTextEffect> effect = InGameTextEffect::Build(Scenes::Root());
    const std::pair<int, std::string> cases[] = {{1, ""}, {2, "Nice!"}, {3, "Great!"}, {4, "Perfect!"}, {5, ""}};
    for (const auto& [bobbins, word] : cases) {
        Wait(3);
        // Bobbins 0.05 seconds apart count as one group, and the three seconds before each case
        // keep it apart from the last.
        for (int i = 0; i < bobbins; ++i, Wait(0.05)) effect->BobbinCompleted();
        Wait(0.2);
        std::string shown;
        for (const auto& text : Scenes::FindAll<WorldText>()) shown += text->GetText();
        EXPECT_EQ(shown, word);
    }
}

}  // namespace
