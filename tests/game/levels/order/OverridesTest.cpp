/*
 * Passes a list of level overrides from the editing tool through the clipboard into the remote
 * configuration, and looks levels up in it. The look-ups use a new manager each time, so that each
 * one reads the variable as it stands then.
 */
#include "engine/host/System.h"
#include "game/levels/order/LevelConfigManager.h"
#include "game/levels/order/LevelRemoteDataTest.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using OverridesTest = AppTest;

TEST_F(OverridesTest, AnExportedListServesAsTheConfigurationAndADamagedOneChangesNoLevel) {
    LevelRemoteDataTest tool{{{.levelJsonId = 4, .removePins = true}, {.levelJsonId = 4}}};
    tool.ExportAsJson();
    std::string& configured = OlvendSDK::RemoteConfig::GetInstance().variables["level_configs"];
    configured = R"({"levels":)" + engine::System::Clipboard() + "}";
    EXPECT_TRUE(LevelConfigManager().GetLevelConfigById(4).removePins);
    EXPECT_FALSE(LevelConfigManager().GetLevelConfigById(5).removePins);
    // Dropping the closing brace spoils the JSON, and level 4 falls back to its default.
    configured.pop_back();
    EXPECT_FALSE(LevelConfigManager().GetLevelConfigById(4).removePins);

    LevelRemoteDataTest other;
    other.ImportFromJson();
    // An empty list on the clipboard leaves the two imported entries in place.
    engine::System::SetClipboard("[]");
    other.ImportFromJson();
    EXPECT_EQ(other.levelRemoteDataList.size(), 2u);
}

}  // namespace
}  // namespace vintral
