/*
 * Launches the whole game for each test and looks up which table rows are joined and where a
 * landing step stands.
 */
#include "support/JoinsTest.h"

#include <algorithm>

#include "app/setup/Launch.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"

using namespace vintral;

namespace {

// A bound, so that a launch that never reaches the menu fails the assertion instead of hanging.
constexpr int MostStepsToTheMenu = 600;

}  // namespace

void JoinsTest::SetUp() {
    Launch({});
    for (int step = 0; step < MostStepsToTheMenu && !UserInterface::IsOnMainMenu(); ++step) Step();
    ASSERT_TRUE(UserInterface::IsOnMainMenu());
}

JoinsTest::Rows JoinsTest::JoinedOf(std::string_view table, std::string_view owner) {
    Rows joined;
    for (const auto* info : AllSlotTables()) {
        if (info->table != table) continue;
        for (const std::string& name : info->names) {
            // A plain prefix: the owner "Card" would also match a row named "Cards".
            if (name.starts_with(owner) && info->isJoined(name)) joined.push_back(name);
        }
    }
    return joined;
}

long JoinsTest::LandingPlace(std::string_view stepName) {
    const LandingSteps steps = MakeLandingSteps();
    const auto found = std::ranges::find_if(steps, [&](const auto& step) { return step->Name() == stepName; });
    // Counted from 0, so the third step gives 2.
    return found == steps.end() ? -1 : found - steps.begin();
}
