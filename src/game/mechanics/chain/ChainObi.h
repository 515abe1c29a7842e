#pragma once

#include "game/Game.h"

namespace engine {
class Rope;
}

namespace vintral {

class ChainPoints;
class KeyModel;

/// The links of a rope chain. It times the keys' arrivals, and tears with the last.
class ChainObi final : public Component {
public:
    /// Inactive.
    static Ref<ChainObi> Build(Node& parent);

    void SetPositions(const Node& startPosition, const Node& endPosition);
    /// Sends a released key to the padlock.
    void Close(Ref<ChainPoints> chainPoints, Ref<KeyModel> keyModel);
    void LockEffect();
    void Cut();
    void DisabledChainObi();

private:
    void OnStart() override;

    Ref<Node> startPoint;
    Ref<Node> endPoint;
    Ref<Rope> obiRope;
    /// From the last key's release.
    float disabledDuration = 2;
    /// A longer chain has heavier links: this value at this length.
    float _referenceDistance = 4.02f;
    float _referenceValue = 62.5f;
    float _linkScaleValue = 0;
    /// Keys not yet released; the padlock counts those that have not arrived.
    int _activeKeyCount = 0;
    bool _notAgainSetActiveKeyCount = false;
    Ref<ChainPoints> _chainPoints;
};

}  // namespace vintral
