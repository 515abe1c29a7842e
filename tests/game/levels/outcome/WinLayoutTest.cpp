/*
 * Applies the win screen's layout for all four combinations of the two events and measures the gap
 * between the prize and the button beneath it.
 */
#include "engine/ui/RectTransform.h"
#include "game/levels/outcome/CompletedManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using WinLayoutTest = BoardTest;

TEST_F(WinLayoutTest, EachLayoutLeavesRoomForItsEventPanelsAboveTheButtons) {
    constexpr float PanelHeight = 280;
    CompletedManager& screen = *CompletedManager::Instance();
    screen.node.Find("panel")->SetActive(true);
    const auto bounds = [&](std::string_view path) {
        return screen.node.Find(path)->Get<ui::RectTransform>()->WorldBounds();
    };
    for (const bool quest : {false, true}) {
        for (const bool race : {false, true}) {
            SCOPED_TRACE(fmt::format("quest {}, race {}", quest, race));
            screen.ApplyEventsDependentLayout(quest, race);
            const float room = bounds("panel/column/inside/prize").min.y - bounds("panel/buttons/rwBtn").max.y;
            // The gap must hold one panel for each event and fall short of one more: 0 to 280 for
            // none, 280 to 560 for one, and 560 to 840 for both.
            EXPECT_GE(room, PanelHeight * (quest + race));
            EXPECT_LT(room, PanelHeight * (quest + race + 1));
        }
    }
}

}  // namespace
}  // namespace vintral
