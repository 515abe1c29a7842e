#pragma once

#include <set>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace vintral {
class BobbinCompletedParticle;
class Knot;
}  // namespace vintral

namespace vintral::DailyPuzzleSystem {

class DailyBobbinModel;
class DailyBobbinMovement;
class DailyGridCell;
class DailySlot;

/// A spool of the daily board: its colour and size, the knots that have reached it and those on their way, its slot,
/// the number of knots it still needs, and how it completes, flips over when the row is stuck and stands up again.
class DailyBobbinParent final : public Component {
public:
    static constexpr float CapacityTextFrontY = 0.97f;
    static constexpr float DefaultRopeSpeedFallback = 0.1f;

    /// Inactive, as a template to copy.
    static Ref<DailyBobbinParent> Build(Node& parent);

    void Init(int colorId, int knotCapacity, const Material& bobbinMaterial, const Material& ropeMaterial);

    void SetCurrentSlot(Ref<DailySlot> slot);
    void MarkSettledInSlot() { _isSettledInSlot = true; }
    void IncreaseActiveRopeCount() { ++_activeRopeCount; }
    void DecreaseActiveRopeCount() { --_activeRopeCount; }

    /// Promises the bobbin one more knot, unless it has been promised all that it can take.
    bool AssignKnot(Ref<Knot> knot);
    void OnKnotFilled(Ref<Knot> knot);
    void ReleaseKnot(Ref<Knot> knot);

    void UpdateCapacityText();
    void FinalizeCapacityToZeroAndHide();
    void SetFront(bool isFront);
    void AttachCapacityTextToSlot(Ref<DailySlot> slot);
    void PlayDailyRopeOpenBlendShape(float duration);

    void CompletedEffect();
    void FailureEffect();
    void ReviveEffect();
    void PlayBobbinCollectSound();

    int RemainingCapacity() const;
    bool IsComplete() const { return _currentFilledKnots >= _knotCapacity; }
    bool HasActiveRopes() const { return _activeRopeCount > 0; }
    int ActiveRopeCount() const { return _activeRopeCount; }
    int ColorId() const { return _colorId; }
    int KnotCapacity() const { return _knotCapacity; }
    int CurrentFilledKnots() const { return _currentFilledKnots; }
    bool IsSettledInSlot() const { return _isSettledInSlot; }
    const Material& RopeMaterial() const { return _ropeMaterial; }
    Ref<DailyBobbinModel> BobbinModel() const { return bobbinModel; }
    Ref<DailyBobbinMovement> BobbinMovement() const { return bobbinMovement; }
    Ref<DailySlot> CurrentSlot() const { return _currentSlot; }
    Ref<DailyGridCell> CurrentCell() const { return _currentCell; }
    void SetCurrentCell(Ref<DailyGridCell> cell) { _currentCell = cell; }
    bool IsFailureEffectActive() const { return _failureEffectActive; }

private:
    Routine CountDown();
    void HideCapacityText();
    void FinishCompletedEffect();

    Ref<DailyBobbinModel> bobbinModel;
    Ref<DailyBobbinMovement> bobbinMovement;
    Ref<BobbinCompletedParticle> completedParticleSystem;
    Ref<WorldText> capacityText;

    int _colorId = 0;
    int _knotCapacity = 0;
    Material _ropeMaterial;
    int _currentFilledKnots = 0;
    int _activeRopeCount = 0;
    Ref<DailySlot> _currentSlot;
    Ref<DailyGridCell> _currentCell;
    std::optional<float> _capacityTextDefaultY;
    int _displayedCapacity = -1;
    std::set<Knot*> _assignedKnots;
    bool _isSettledInSlot = false;
    bool _failureEffectActive = false;
    Ref<Node> _centerPointOriginalParent;
    Vec3 _centerPointOriginalLocalPos;
    RoutineHandle _countDown;
};

}  // namespace vintral::DailyPuzzleSystem
