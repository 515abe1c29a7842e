#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

/// The board's speeds and sizes, some of them from the remote configuration.
class LocalRemoteManager final : public Singleton<LocalRemoteManager> {
public:
    LocalRemoteManager();

    /// The build that records footage.
    bool isSpecialEditorBuild;
    float obiRopeSpeed = 0.05f;
    float knotsHandlerMoveDownSpeed = 0.5f;
    /// The knots that fill one bobbin.
    int bobbinRopeCount = 60;
    float bobbinRopeOpenSpeed = 0.02f;
    float glassIncreaseZValue = 4.7f;
    float knotsHandlerDecreaseZValue = 2.6f;
    float knotGridZIncreaseValue = 0.2f;

private:
    void OnCreate() override;
    int CreateOrder() const override;
};

}  // namespace vintral
