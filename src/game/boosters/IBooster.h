#pragma once

#include <string>

namespace vintral {

/// What BoosterManager needs of a counted booster.
class IBooster {
public:
    virtual ~IBooster() = default;

    /// The booster becomes active on the board.
    virtual void ApplyBoost() = 0;
    /// It stops being active: because the use was made, or because it was cancelled.
    virtual void RemoveBoost(bool isConsumeUse) = 0;
    virtual bool CanUseBooster() const = 0;
    /// Spends the try's free use, or else a counted one.
    virtual void ConsumeUse() = 0;
    virtual void AddUses(int amount, const std::string& source) = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual int GetBoosterID() const = 0;
    virtual void StartTutorial() = 0;
};

}  // namespace vintral
