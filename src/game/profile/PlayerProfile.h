#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/foundation/Singleton.h"

namespace vintral {

/// A value that a save may leave as it is: the default has none, any value given has one, even an empty one.
template <class T>
class Optional {
public:
    Optional() = default;
    Optional(T value) : _hasValue(true), _value(std::move(value)) {}  // NOLINT(google-explicit-constructor)

    bool HasValue() const { return _hasValue; }
    const T& Value() const { return _value; }

private:
    bool _hasValue = false;
    T _value{};
};

/// The player's public face on the device: name, avatar, frame and badge, kept in the saved values and mirrored into
/// the own backend record together with the level and the figures. The screens save through `TrySaveChanges`, which
/// waits for the backend and changes nothing here unless it accepts; the league forces its season frames and the
/// collection its badges. It outlives the scenes.
class PlayerProfile final : public Singleton<PlayerProfile> {
public:
    /// Why a save failed, and whether the screen may close (true) or must stay for another try.
    using OnFailed = std::function<void(const std::string& failReason, bool canClose)>;

    static constexpr std::string_view CannotReach = "Cannot reach social network";
    static constexpr std::string_view TimedOut = "Profile change timed out. Please try again.";
    static constexpr std::string_view Profane = "playername is profane";

    PlayerProfile();

    std::string Username = "Player123";
    int AvatarId = 0;
    int FrameId = 0;
    /// A collection badge's id; empty for none.
    std::string BadgeId;
    /// After every local change that a save or a forced change made.
    Event<> OnProfileSaved;

    /// The empty name, an id of -1 and a badge without a value each keep what is held.
    void TrySaveChanges(const std::string& username, int avatarId, int frameId, Optional<std::string> badgeId,
                        float timeoutSeconds, std::function<void()> onSuccess, OnFailed onFailed);
    void LoadProfile();
    /// Saves name, avatar and frame here at once, with no badge, and sends them without waiting.
    void SaveEditProfileChanges(const std::string& username, int avatarId, int frameId);
    /// Sends the whole profile, the level and the figures, without waiting.
    static void SaveAll();
    /// A frame the game chooses; a negative id puts back the player's own.
    void ForceUpdateFrame(int forcedFrameId, bool applyLocallyOnError);
    void ForceUpdateBadge(const std::string& badgeId);
    /// Sends the level and the figures after each save of the figures.
    static void OnInGameStatsUpdateCompleted();

private:
    void OnAwakeEvent() override;
    void JoinPlaces();
    /// The player's own frame is every frame chosen that is not a league's season frame.
    static void RecordOriginalFrameIfNeeded(int frameId);
    void ApplyFrameLocally(int frameId);
    /// The name, pictures, level and figures that the device holds, sent without waiting.
    static void PushDeviceProfile();
};

}  // namespace vintral
