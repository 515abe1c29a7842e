/*
 * Takes the level order from LevelLoopManager to the menu, the level generator and the shuffler.
 * At start it previews the coming ids and derives the difficulty and music from the first.
 * SetTamselLevel later asks for the id to build, generates it and then shuffles it. The current
 * json id ties these steps together: it selects the difficulty and the cached override, which is
 * dropped when the id changes. In level test mode one given file is built instead, and no
 * overrides apply.
 */
#include "game/levels/order/LevelManager.h"

#include "engine/core/Random.h"
#include "game/board/Install.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/startup/GameManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/format/LevelEditor.h"
#include "game/levels/order/LevelLoopManager.h"
#include "game/levels/scenery/LevelDesign.h"
#include "game/levels/shuffle/LevelShuffler.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/MainPlatform.h"

namespace vintral {
namespace {

/// As many as the main menu's path shows.
constexpr int PreviewCount = 5;

// The remote lists may name levels that are not shipped with this build; ids outside 1 to the
// shipped count are dropped before the order is worked out.
std::vector<int> WithLevelFiles(std::vector<int> ids) {
    std::erase_if(ids, [count = LevelFile::ShippedCount()](int id) { return id < 1 || id > count; });
    return ids;
}

/// The order gives 0 when the configuration leaves it no level at all.
LevelFile FileOf(int jsonId) {
    return LevelFile::Shipped(std::max(jsonId, 1));
}

void ReloadGameScene() {
    Scenes::Load(GameManager::HomeSceneBuildIndex);
}

void ReturnToMainMenu() {
    GameManager::GoHomeRequested = true;
    GameManager::SessionStarted = false;
    ReloadGameScene();
}

}  // namespace

Ref<LevelManager> LevelManager::Build(Node& parent) {
    return Assemble<LevelManager>(parent, "LevelManager", [](LevelManager& self, Node& root) {
        self.levelTestMode = IsLevelTestMode();
        self.levelGenerator = root.AddChild("LevelEditor").Add<LevelEditor>();
    });
}

// The menus show the previewed levels and the difficulty as soon as they start.
int LevelManager::StartOrder() const {
    return -200;
}

void LevelManager::OnStart() {
    const RemoteManager& remote = *RemoteManager::Instance();
    activeKeepPlayingCount = 0;
    // The preview below reads both of these settings, so they have to be in place first.
    LevelLoopManager::IgnoredLevelIds = remote.ignoredLevelIds;
    LevelLoopManager::RecentPlayedWindow = remote.recentPlayedHistorySize;
    // Seeded with the level number, so the random sequence starts the same at each try of a level.
    Random::Seed(PlayerData::Level.Get());
    PreviewLevels();
    // Needs the current json id, which PreviewLevels has just set.
    DecideDifficulty();
    LevelStats::ResetAll();
    if (levelTestMode) CallAfter(0, &LevelManager::BuildLevelUnderTest);
}

std::vector<int> LevelManager::TrimmedLevelFunnelIds() const {
    return WithLevelFiles(RemoteManager::Instance()->levelFunnelIds);
}

std::vector<int> LevelManager::TrimmedLevelFunnelLoopIds() const {
    return WithLevelFiles(RemoteManager::Instance()->levelFunnelLoopIds);
}

void LevelManager::PreviewLevels() {
    std::vector<int> levelIds = LevelLoopManager::PreviewNextLevelIdsMatchingLoopLogic(
        PlayerData::CurrentLoopLevelIndex.Get(), TrimmedLevelFunnelIds(), TrimmedLevelFunnelLoopIds(), PreviewCount);
    // Replaces each id with the one its level file states, or 0 if it states none. An id of 0 has
    // already become level 1 through FileOf.
    for (int& id : levelIds) id = FileOf(id).LevelId().value_or(0);
    // The preview is filled up to PreviewCount even when the lists are empty, so there is a first
    // entry.
    SetCurrentJsonId(levelIds.front());
    if (const auto screens = UserInterface::Instance()) {
        screens->GetMainMenu()->GetMainPlatform()->SetJsonLevelIds(levelIds);
    }
}

void LevelManager::DecideDifficulty() {
    const RemoteManager& remote = *RemoteManager::Instance();
    // The checks run from mild to severe and the last match wins: an id in both the hard and the
    // extreme list gets 3. An id in none of them leaves the difficulty as it was.
    if (Contains(remote.idsOfTheHardLevels, _currentJsonId)) currentDifficultyId = 1;
    if (Contains(remote.idsOfTheVeryHardLevels, _currentJsonId)) currentDifficultyId = 2;
    if (Contains(remote.idsOfTheExtremeLevels, _currentJsonId)) currentDifficultyId = 3;
    AudioManager& audio = *AudioManager::Instance();
    audio.BgMusicControlForDifficultyLevel(currentDifficultyId);
    audio.currentDifficultyId = currentDifficultyId;
}

/// It stands in the scene from the start, and SetTamselLevel only shows it.
void LevelManager::BuildLevelUnderTest() {
    levelGenerator->Generate(LevelFile::Read(*LaunchMode::levelTestFile));
    levelGenerator->CancelCalls(&LevelEditor::ShowLevel);
}

void LevelManager::SetTamselLevel() {
    if (levelTestMode) return levelGenerator->ShowLevel();

    DoubleRewardManager::Instance()->CaptureSnapshotForCurrentAttempt();
    if (const auto free = FreeBoosterManager::Instance()) free->CaptureSnapshotForCurrentAttempt();
    LevelStartNotices.Run();
    // Asks afresh instead of using the previewed id, because this call also marks ignored levels
    // as played and reports the loop count.
    const int id = LevelLoopManager::GetLevelIdToLoad(PlayerData::Level.Get(), PlayerData::CurrentLoopLevelIndex.Get(),
                                                      TrimmedLevelFunnelIds(), TrimmedLevelFunnelLoopIds());
    if (id < 1) Log::Error("[LevelManager] The level lists name no level file; playing level 1.");
    // When nothing could be generated, the shuffle must not run; the player goes back to the menu.
    if (!levelGenerator->Generate(FileOf(id))) return ReturnToMainMenu();
    InitializeLevelShuffle();
}

void LevelManager::SetCurrentJsonId(int jsonId) {
    // The previewed id is not always the one that gets built.
    if (jsonId != _currentJsonId) levelConfig.reset();
    _currentJsonId = jsonId;
    PlayerData::UserJsonId.Set(jsonId);
}

LevelRemoteData LevelManager::LevelConfigControl() {
    LevelRemoteData unchanged{.levelJsonId = _currentJsonId};
    if (levelTestMode) return unchanged;
    // Kept until the json id changes, because the manager parses the whole configuration at every
    // call.
    if (!levelConfig) levelConfig = configManager.GetLevelConfigById(_currentJsonId);
    // In the loop, an override counts only if it says that it applies there.
    return *LevelLoopManager::IsInLoop && !levelConfig->applyOnLoop ? unchanged : *levelConfig;
}

LevelShuffleRemoteConfig LevelManager::GetLevelShuffleConfig() const {
    return RemoteManager::RecordOrDefault<LevelShuffleRemoteConfig>();
}

// Has to follow Generate, since it works on the grid and the knots found in the scene.
void LevelManager::InitializeLevelShuffle() {
    const LevelShuffleRemoteConfig config = GetLevelShuffleConfig();
    const bool isInLoop = *LevelLoopManager::IsInLoop;
    if (!config.enabled || (config.loopLevelsOnly && !isInLoop)) return;

    std::vector<int> seeds = isInLoop ? config.defaultSeedsOnLoopLevels : LevelConfigControl().levelShuffleSeeds;
    // Campaign levels use their own seeds, then the defaults. An empty loop list has no such
    // fallback and ends in seed 0.
    if (seeds.empty() && !isInLoop) seeds = config.defaultSeeds;
    const int earlierTries = std::max(PlayerData::LevelTryCount.Get(), 0);
    // Each failed try moves on to the next seed and wraps round: with seeds {11, 22, 33}, 4
    // earlier tries give 4 % 3 = 1, and so 22.
    const int seed = seeds.empty() ? 0 : seeds[earlierTries % Count(seeds)];
    LevelShuffler(config.shuffleType, GridManager::Instance(), Scenes::FindAll<KnotHandler>(), seed).Shuffle();
    LevelStats::Set("seed", static_cast<float>(seed));
}

// A level design in the scene keeps the default camera from being placed.
void LevelManager::CameraControl() const {
    if (!LevelDesign::Instance()) SetDefaultCamera();
}

void LevelManager::SetDefaultCamera() const {
    PlaceDefaultCamera();
}

// Only reloads the scene; the saved level number is not changed here.
void LevelManager::NextLevel() const {
    ReloadGameScene();
}

void LevelManager::PreviousLevel() const {
    // Lowered first, because the call below reads it. From 5 it becomes 4, the first 4 campaign
    // ids stay played, and the fifth is served again. At 0 it stays.
    if (PlayerData::Level.Get() > 0) PlayerData::Level.Add(-1);
    LevelLoopManager::ClearPlayedLevelsAfter(PlayerData::Level.Get(), PlayerData::CurrentLoopLevelIndex.Get(),
                                             TrimmedLevelFunnelIds(), TrimmedLevelFunnelLoopIds());
    ReloadGameScene();
}

}  // namespace vintral
