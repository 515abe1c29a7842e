#pragma once

#include <string>

#include "game/Game.h"

namespace vintral {

/// Reads "battle_pass_data" once, chooses the passes of this run of the app and hands them to the manager: the
/// renewing pass in its cycle, a renewing pass winding down, or the dated passes. It waits for the card collection to
/// start first, since a card pack that it cannot deliver becomes coins.
class BattlePassRemoteConfigLoader final : public Component {
public:
    static void InitializeFromRemote(const std::string& json);

private:
    int StartOrder() const override;
    void OnStart() override;
    void OnDestroy() override;

    std::string _pendingJson;
};

}  // namespace vintral
