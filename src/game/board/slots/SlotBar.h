#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace vintral {

class SlotBarRenderer;

/// The three segments and the percentage under a slot, which say how full its bobbin is.
class SlotBar final : public Component {
public:
    /// The text rests at this scale.
    static constexpr float TextScale = 1.3536f;

    static Ref<SlotBar> Build(Node& parent);

    void Open(const Material& activeMaterial);
    /// For a bobbin that already holds knots.
    void Open(const Material& activeMaterial, float bobbinCurrentKnotCount, bool withUpdatePercantage);
    void Close();
    void IncreaseKnotCount(bool refresh);
    /// Fills at most one segment a call.
    void UpdatePercentage();
    /// Fills every segment that has been reached.
    void UpdatePercentageForNew();
    int Percentage() const;

private:
    void OnStart() override;
    void OnDisable() override;
    void Reset(const Material& activeMaterial, float knotCount);
    bool FillNextSegment();
    Routine Opening();
    Routine Closing();

    std::vector<Ref<SlotBarRenderer>> slotBarRenderers;
    Ref<WorldText> percentageText;
    float currentKnotCount = 0;
    float percentageMultiplier = 0;
    Material _activeMaterial;
    Tween _closeTextTween;
    /// Segments filled so far.
    int _percentageControl = 0;
};

}  // namespace vintral
