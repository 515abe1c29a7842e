/*
 * Loads the remote configuration into plain fields when the manager is created, and answers typed
 * reads by key through static getters that need no instance. OnCreate takes one of two paths: a
 * level test gets fixed values, while any other run reads the lists, then the single values, and
 * then lets instant mode and the footage build override some of them. The overrides come last
 * because the reads would otherwise overwrite them. Feature records are kept apart, in a map from
 * key to a type-erased pointer that is filled on first request.
 */
#include "game/foundation/config/RemoteManager.h"

#include <map>

#include "game/foundation/config/BuiltInLists.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {
namespace {

using namespace BuiltInLists;
using OlvendSDK::RemoteConfig;

// Level numbers that no player reaches, so that the main menu never comes between levels.
constexpr int InstantModeLandValue = 999'999;
constexpr int FootageLandValue = 1'000'000;
constexpr int UnlockedFromTheStart = -1;

// Adjacent raw strings join into one JSON text, so the comma that ends the first piece is what
// separates adjustToken from goods.
constexpr std::string_view DefaultShopConfig =
    R"({"NoAds":{"uniqueId":"NoAds","productId":"qdx.tamsel.noads","productType":1,"adjustToken":"w4hq7c",)"
    R"("goods":[{"goodType":6,"amount":1}]},"CoinPacks":[],"Bundles":[]})";

// The optional tells a missing `values` from an empty one: a record without it leads to the
// default list, while an empty array is taken as an empty list.
struct DefaultValues {
    std::optional<List> values;

    JSON_MEMBERS(values)
};

void Read(std::string_view key, int& field) {
    field = RemoteManager::GetInt(key, field);
}

void Read(std::string_view key, bool& field) {
    field = RemoteManager::GetBool(key, field);
}

void Read(std::string_view key, float& field) {
    field = RemoteManager::GetFloat(key, field);
}

/// For a list with an entry for each booster or slot: entries that it lacks are the default's.
List GetFullList(std::string_view key, const List& defaultList) {
    // A remote [350] for booster_prices becomes [350, 400, 500]. A list longer than the default
    // keeps its extra entries, since nothing is cut.
    List list = RemoteManager::GetListFromConfig(key, defaultList);
    while (list.size() < defaultList.size()) list.push_back(defaultList[list.size()]);
    return list;
}

}  // namespace

// Defined here so that the header needs only a declaration. The shared_ptr remembers its deleter
// from make_shared, so the type may stay incomplete there.
struct RemoteManager::KeptRecords : std::map<std::string, std::shared_ptr<void>> {};

int RemoteManager::GetInt(std::string_view key, int defaultValue) {
    return RemoteConfig::GetInstance().GetInt(key, defaultValue);
}

bool RemoteManager::GetBool(std::string_view key, bool defaultValue) {
    return RemoteConfig::GetInstance().GetBool(key, defaultValue);
}

float RemoteManager::GetFloat(std::string_view key, float defaultValue) {
    return RemoteConfig::GetInstance().GetFloat(key, defaultValue);
}

std::string RemoteManager::GetString(std::string_view key, std::string_view defaultValue) {
    return RemoteConfig::GetInstance().Get(key, defaultValue);
}

List RemoteManager::GetListFromConfig(std::string_view key, const List& defaultList) {
    // Text that does not parse gives no record, and a record may still lack its list; both cases
    // end in defaultList.
    const std::optional<DefaultValues> remote = TryFromJson<DefaultValues>(GetString(key, ""));
    return remote ? remote->values.value_or(defaultList) : defaultList;
}

std::string RemoteManager::GetShopConfig() {
    return GetString("shop_config", DefaultShopConfig);
}

// Returns a reference so that Record can fill the slot in place; a new key yields a null pointer,
// which Record takes as not yet read. A std::map does not move its elements, so the reference
// holds even if another key is added meanwhile.
std::shared_ptr<void>& RemoteManager::KeptRecord(std::string_view key) {
    if (!_records) _records = std::make_shared<KeptRecords>();
    return (*_records)[std::string(key)];
}

// Other managers read the configuration while they are created.
int RemoteManager::CreateOrder() const {
    return -1000;
}

void RemoteManager::OnCreate() {
    _isLevelTest = !LaunchMode::levelTestFile->empty();
    // Skips the remote reads as well as the instant mode and footage overrides. Fields that
    // ApplyTestValues does not assign keep their header values, so homeScreenLandValue stays 11.
    if (_isLevelTest) return ApplyTestValues();

    ReadLists();
    ReadValues();
    // Has to follow ReadValues, which sets both the flag and the field that is replaced here.
    if (instantModeEnabled) homeScreenLandValue = InstantModeLandValue;
    // LocalRemoteManager has the later create order, so its speeds may not be read yet; only the
    // flag from its constructor is used.
    const Ref<LocalRemoteManager> local = LocalRemoteManager::Instance();
    if (local && local->isSpecialEditorBuild) ApplyFootageValues();
}

void RemoteManager::ReadLists() {
    levelFunnelIds = GetListFromConfig("level_funnel", DefaultLevelFunnelList);
    levelFunnelLoopIds = GetListFromConfig("level_funnel_loop", DefaultLevelFunnelLoopList);
    ignoredLevelIds = GetListFromConfig("ignored_level_ids", DefaultIgnoredLevelIds);
    newMechanicsIds = GetListFromConfig("JSONIdsOfTheNewMechanics", manualMechanicIds);
    // Lists with one entry per slot or booster go through GetFullList, so a short remote list
    // still has an entry for each index. The other lists are taken at whatever length they arrive.
    levelSlotBoxCounts = GetFullList("Level_SlotBox_counts", manualLevelSlotBoxCounts);
    boosterUnlockLevels = GetFullList("booster_unlock_levels", manualBoosterUnlockLevels);
    colorModeIndexes = GetListFromConfig("color_mode_indexes", manualColorModeIndexes);
    boosterPrices = GetFullList("booster_prices", manualBoosterPrices);
    boosterCounts = GetFullList("booster_counts", manualBoosterCounts);
    idsOfTheHardLevels = GetListFromConfig("idsOfTheHardLevels", DefaultHardLevelList);
    idsOfTheVeryHardLevels = GetListFromConfig("idsOfTheVeryHardLevels", DefaultVeryHardLevelList);
    idsOfTheExtremeLevels = GetListFromConfig("idsOfTheExtremeLevels", DefaultExtremeLevelList);
    magicNeedleSpecialBobbinIDs =
        GetListFromConfig("magicNeedle_special_bobbin_ids", DefaultMagicNeedleSpecialBobbinIDs);
}

// Each field serves as the default for its own key, so a setting needs its initial value in the
// header before its line here has a meaning.
void RemoteManager::ReadValues() {
    Read("daily_puzzle_win_interstitial_enabled", dailyPuzzleWinInterstitialEnabled);
    Read("rateUs_level", rateUsLevel);
    Read("seconds_passed_per_life", secondsPassedPerLife);
    Read("battle_pass_unlock_level", battlePassUnlockLevel);
    Read("profile_tutorial_unlock_level", profileTutorialUnlockLevel);
    Read("debug_mode", debugMode);
    Read("x2_claim_active_level", x2ClaimActiveLevel);
    Read("home_screen_land_mode", homeScreenLandMode);
    Read("default_coin_value", defaultCoinValue);
    Read("revive_price", revivePrice);
    Read("refill_price", refillPrice);
    Read("level_end_earning", levelEndEarnings);
    Read("inter_test_tag", interTestTag);
    Read("color_change_interval", colorChangeInterval);
    Read("Dark_Mode_Enabled", darkModeEnabled);
    Read("instant_mode_enabled", instantModeEnabled);
    Read("helpshift_active", helpshiftActive);
    Read("magicNeedle_special_bobbin_ratio", magicNeedleSpecialBobbinRatio);
    Read("use_colorblind_colors_only", useColorBlindColorsOnly);
    Read("scissors_booster_mode", scissorsBoosterMode);
    Read("magic_needle_animation_option", magicNeedleAnimationOption);
    Read("in_game_camera_z_offset", cameraZOffset);
    Read("boosters_arrow_tutorial_enabled", boosterArrowTutorialEnabled);
    Read("keep_playing_slot_count", keepPlayingSlotCount);
    Read("recent_played_history_size", recentPlayedHistorySize);
    Read("post_processing_enabled", postProcessingEnabled);
    Read("paint_brush_move_count", paintBrushMoveCount);
    Read("shop_prefab_version", shopPrefabVersion);
    Read("shuffle_guaranteed_select_count", shuffleGuaranteedSelectCount);
    Read("show_refill_on_retry_and_fail", showRefillOnRetryAndFail);
    Read("is_events_using_server_time", IsEventsUsingServerTime);
    Read("use_default_bobbin_rope_fill_logic", useDefaultBobbinRopeFillLogic);
    Read("day_window_for_segmentation", dayWindowForSegmentation);
    Read("show_bundle_on_out_of_lives_pop_up", showBunleOnOutOfLivesPopUp);
    Read("coin_equivalent_fallback_enabled", coinEquivalentFallbackEnabled);
    Read("play_button_unlock_anim_enabled", playButtonUnlockAnimEnabled);
    Read("internet_check_enabled", internetCheckEnabled);

    // The key names the last level without the menu; the field, the first with it.
    const int lastLevelWithoutMenu = GetInt("home_screen_land_value", homeScreenLandValue - 1);
    // Without a remote value 10 is read back and 11 is stored again; a remote 20 gives 21. Capping
    // before the addition keeps the largest int from overflowing: it stays as it is.
    homeScreenLandValue = std::min(lastLevelWithoutMenu, std::numeric_limits<int>::max() - 1) + 1;
}

void RemoteManager::ApplyTestValues() {
    debugMode = true;
    levelFunnelIds = DefaultLevelFunnelList;
    levelFunnelLoopIds = DefaultLevelFunnelLoopList;
    idsOfTheHardLevels = DefaultHardLevelList;
    idsOfTheVeryHardLevels = DefaultVeryHardLevelList;
    magicNeedleSpecialBobbinIDs = DefaultMagicNeedleSpecialBobbinIDs;
    newMechanicsIds = manualMechanicIds;
    boosterPrices = manualBoosterPrices;
    boosterUnlockLevels = manualBoosterUnlockLevels;
    boosterCounts = manualBoosterCounts;
    // Both slot levels are zero instead of the built-in 60 and 120, which puts them below level 1.
    levelSlotBoxCounts = {0, 0};
    paintBrushMoveCount = 8;
}

// Runs after the remote reads, so these values win over whatever was configured. The two lists
// take their lengths from the built-in ones, three boosters and two slots, even if the remote
// lists were longer.
void RemoteManager::ApplyFootageValues() {
    debugMode = false;
    darkModeEnabled = false;
    boosterUnlockLevels.assign(manualBoosterUnlockLevels.size(), UnlockedFromTheStart);
    levelSlotBoxCounts.assign(manualLevelSlotBoxCounts.size(), UnlockedFromTheStart);
    // Also replaces the value that instant mode may have set just before.
    homeScreenLandValue = FootageLandValue;
}

}  // namespace vintral
