/*
 * Sends analytics events while no feature is running and reads them back as the journal's records.
 * The values that features would supply must then come out as fixed fallbacks.
 */
#include "game/Game.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "services/publisher/Journal.h"
#include "services/publisher/OlvendCore.h"
#include "support/AppTest.h"

using namespace vintral;
using namespace OlvendSDK;

using AnalyticsManagerTest = AppTest;

TEST_F(AnalyticsManagerTest, ReportsWithNoFeatureRunning) {
    Node::Create("core").Add<OlvendCore>("game", "key");
    // Each record overwrites this one, so the expectations after a call see the last record it
    // appended.
    Json last;
    Journal::OnAppended.Subscribe(AppOwner(), [&](Journal::Kind, const Json& record) { last = record; });

    AnalyticsManager::Transaction("coin", 3, -12.9f, 400.5f, "shop");
    // Amounts are cut towards zero: -12.9 gives -12, where rounding down would give -13, and 400.5
    // gives 400.
    EXPECT_EQ(last["amount"].AsInt(), -12);
    EXPECT_EQ(last["final_amount"].AsInt(), 400);

    AnalyticsManager::LevelFailed(3, 103, 20, 9, "out_of_space", 0, 41.5, 7);
    EXPECT_EQ(last["original_level_id"].AsText(), "103");
    EXPECT_EQ(last["parameters"]["heart"].AsInt(), 5);
    EXPECT_EQ(last["parameters"]["button_quest_step"].AsText(), "inactive");
    EXPECT_EQ(last["parameters"]["knitting_race_stage"].AsDouble(), -1);
    EXPECT_FALSE(last["parameters"].Find("rainbow_fabric_count"));

    AnalyticsManager::LevelCompleted(3, 103, 20, 9, 0, 7);
    EXPECT_EQ(last["parameters"]["rainbow_yarn_step"].AsInt(), 0);
    EXPECT_FALSE(WasLogged("You cannot set more than"));
}
