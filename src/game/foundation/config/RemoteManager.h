#pragma once

#include "engine/json/Record.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// The remote configuration, read once into fields. A field's first value is the default for its key.
///
/// A feature's record is a class with JSON_MEMBERS that says how it is read, and is fetched with `Record<T>()`:
///
///     static constexpr auto RemoteKey = "follow_us_remote_config";
///     static constexpr bool Tolerant = true;        // optional: a bad member is skipped
///     static constexpr bool ClampedOnRead = true;   // optional: Clamp() repairs the result
///     static T RemoteDefault();                     // optional: when the key is absent; else T()
///     static T LevelTestValue();                    // optional: in level-test mode; else T()
class RemoteManager final : public Singleton<RemoteManager> {
public:
    static constexpr std::string_view SplashImageIndexKey = "splash_image_index";

    std::vector<int> levelFunnelIds;
    std::vector<int> levelFunnelLoopIds;
    std::vector<int> ignoredLevelIds;
    std::vector<int> newMechanicsIds;
    std::vector<int> levelSlotBoxCounts;
    std::vector<int> boosterUnlockLevels;
    std::vector<int> colorModeIndexes;
    std::vector<int> boosterPrices;
    std::vector<int> boosterCounts;
    std::vector<int> idsOfTheHardLevels;
    std::vector<int> idsOfTheVeryHardLevels;
    std::vector<int> idsOfTheExtremeLevels;
    std::vector<int> magicNeedleSpecialBobbinIDs;

    bool dailyPuzzleWinInterstitialEnabled = false;
    int rateUsLevel = 5;
    int secondsPassedPerLife = 1800;
    int battlePassUnlockLevel = 35;
    int profileTutorialUnlockLevel = 10;
    bool debugMode = false;
    int x2ClaimActiveLevel = 10;
    /// The first level number that is reached through the main menu.
    int homeScreenLandValue = 11;
    bool homeScreenLandMode = true;
    int defaultCoinValue = 400;
    int revivePrice = 900;
    int refillPrice = 900;
    int levelEndEarnings = 40;
    bool interTestTag = false;
    int colorChangeInterval = 5;
    bool darkModeEnabled = true;
    bool instantModeEnabled = false;
    bool helpshiftActive = true;
    float magicNeedleSpecialBobbinRatio = 0.7f;
    bool useColorBlindColorsOnly = false;
    int scissorsBoosterMode = 0;
    int magicNeedleAnimationOption = 0;
    float cameraZOffset = 0;
    bool boosterArrowTutorialEnabled = false;
    int keepPlayingSlotCount = 1;
    int recentPlayedHistorySize = 100;
    bool postProcessingEnabled = false;
    int paintBrushMoveCount = 5;
    int shopPrefabVersion = 1;
    int shuffleGuaranteedSelectCount = 7;
    bool showRefillOnRetryAndFail = false;
    bool IsEventsUsingServerTime = false;
    bool useDefaultBobbinRopeFillLogic = true;
    int dayWindowForSegmentation = 30;
    bool showBunleOnOutOfLivesPopUp = false;
    bool coinEquivalentFallbackEnabled = false;
    bool playButtonUnlockAnimEnabled = false;
    bool internetCheckEnabled = false;

    static int GetInt(std::string_view key, int defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// A list travels as {"values": [...]}; anything else gives the default.
    static std::vector<int> GetListFromConfig(std::string_view key, const std::vector<int>& defaultList);
    /// The shop's catalogue, as JSON.
    static std::string GetShopConfig();

    /// The record, read on first use and kept by this hub. Change it only through its own Clamp.
    template <class T>
    T& Record() {
        std::shared_ptr<void>& kept = KeptRecord(T::RemoteKey);
        if (!kept) kept = std::make_shared<T>(_isLevelTest ? LevelTestRecord<T>() : ReadRecord<T>());
        return *static_cast<T*>(kept.get());
    }

    /// A copy of the hub's record, or `T()` when there is no hub.
    template <class T>
    static T RecordOrDefault() {
        const Ref<RemoteManager> hub = Instance();
        return hub ? hub->Record<T>() : T();
    }

    /// Reads the record anew. Text that is not such a record gives `fallback`.
    template <class T>
    static T ReadRecord(T fallback = T()) {
        constexpr JsonMode mode = requires {
            requires T::Tolerant;
        }
        ? JsonMode::Tolerant : JsonMode::Strict;
        T record = TryFromJson<T>(GetString(T::RemoteKey, DefaultText<T>()), mode).value_or(std::move(fallback));
        if constexpr (requires { requires T::ClampedOnRead; }) record.Clamp();
        return record;
    }

private:
    template <class T>
    static std::string DefaultText() {
        if constexpr (requires { T::RemoteDefault(); }) return ToJson(T::RemoteDefault());
        return "{}";
    }

    template <class T>
    static T LevelTestRecord() {
        if constexpr (requires { T::LevelTestValue(); }) return T::LevelTestValue();
        return T();
    }

    void OnCreate() override;
    int CreateOrder() const override;
    void ReadLists();
    void ReadValues();
    void ApplyTestValues();
    void ApplyFootageValues();
    std::shared_ptr<void>& KeptRecord(std::string_view key);

    struct KeptRecords;
    std::shared_ptr<KeptRecords> _records;
    bool _isLevelTest = false;
};

}  // namespace vintral
