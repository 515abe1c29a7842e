#include <algorithm>
#include <functional>

#include "engine/ui/Button.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Kit.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/rope/KnittingRaceInfoPanel.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/token/VidEdudInfoPanel.h"
#include "services/device/Haptics.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

class RaceRulesTest : public AppTest {
protected:
    /// The vibrations since the last call, counted from a mark that it leaves, as the record keeps only the latest.
    static size_t VibrationsSinceLast() {
        const auto& recent = device::Haptics::Recent();
        const auto mark = std::find(recent.rbegin(), recent.rend(), Mark);
        const size_t count = static_cast<size_t>(mark - recent.rbegin());
        device::Haptics::PlayConstant(Mark.amplitude, Mark.frequency, Mark.seconds);
        return count;
    }

private:
    static constexpr device::Haptics::Vibration Mark{std::nullopt, 0.01f, 0.02f, 0.03f};
};

/// Each race's rules vibrate as each part lands, and on closing only as its own race's do.
TEST_F(RaceRulesTest, EachRaceRulesComeAndGoWithItsOwnVibrations) {
    InstallSound(Scenes::Root());
    Node& layer = kit::LayerRoot(kit::Layer::Rewards);
    struct Case {
        const char* race;
        std::function<Ref<RaceInfoPanel>()> build;
        size_t onClosing;
    };
    const std::vector<Case> cases{
        {"rope", [&layer] { return BuildKnittingRaceInfoPanel(layer); }, 0},
        {"token", [&layer] { return BuildVidEdudInfoPanel(layer); }, 1},
        {"elimination", [] { return SkyRaceRunView::Build(kit::LayerRoot(kit::Layer::Screens))->skyraceInfoPanel; }, 1},
    };
    for (const Case& each : cases) {
        const Ref<RaceInfoPanel> panel = each.build();
        ASSERT_TRUE(panel) << each.race;
        VibrationsSinceLast();
        panel->Open();
        Wait(5);
        EXPECT_EQ(VibrationsSinceLast(), panel->animators.size()) << each.race;
        panel->closeButton->onClick.Raise();
        EXPECT_FALSE(panel->node.ActiveSelf()) << each.race;
        EXPECT_EQ(VibrationsSinceLast(), each.onClosing) << each.race;
    }
}

}  // namespace
}  // namespace vintral
