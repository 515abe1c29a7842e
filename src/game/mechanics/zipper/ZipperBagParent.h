#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace vintral {

class BobbinParent;
class GridCell;

/// A pouch round a bobbin that opens and shuts with every move. The bobbin can leave only while it is open.
class ZipperBagParent final : public Component {
public:
    static Ref<ZipperBagParent> Build(Node& parent);

    void Init(bool openTheBag, Ref<BobbinParent> bobbinParent, Ref<GridCell> gridCell);
    bool GetIsOpen() const { return _isOpen; }
    /// Follows the bobbin along a conveyor or a loop.
    Ref<GridCell> GetGridCell();
    void SetGridCell(Ref<GridCell> gridCell) { _gridCell = gridCell; }

    void Change();
    /// Stays open for another move.
    void ReturnMode();
    /// The bobbin is leaving.
    void Disabled();
    /// Opens the bobbin for tapping when it has a way out.
    void AvailableCellControl();
    bool IsAvailableBobbin() const;
    void ControlForChainPoints();

    // The zipping alone; Change keeps the state.

    void Open();
    void Close();
    void ZipperSliderMove(bool isOpen);
    void SetZipperSliderPositions();
    void KeyAndPaintBrushClosedControl();
    void PaintBrushOpenControl();

private:
    void OnStart() override;
    Routine OpenBobbinOnceBoardIsChecked();
    void RestSlider(bool isOpen);
    void KillShapeTweens();
    Tween TweenBulge(float from, float to);
    Tween TweenOpening(float from, float to, float seconds);
    void OnOpened();

    /// Its blend shape is the opening. A renderer shows one shape at a time, so the bulge is done by scale.
    Ref<MeshRenderer> skinnedMeshRenderer;
    float _bulge = 0;
    Ref<Node> zipperSlider;
    std::vector<Ref<Node>> zipperSliderPositions;
    std::vector<Ref<Node>> reverseZipperSliderPositions;
    std::vector<Vec3> zipperSliderPositionsOriginal;
    std::vector<Vec3> zipperSliderPositionsReverse;
    bool _isOpen = false;
    Ref<BobbinParent> _bobbinParent;
    Ref<GridCell> _gridCell;
    Tween _blendTween;
    Tween _blendTweenSecond;
    /// Where the pull rests: shut, and open.
    Ref<Node> _firstPoint;
    Ref<Node> _secondPoint;
    Tween _sliderTween;
    /// The first request comes from the build, which must not be seen to move the pull.
    bool _isSliderMoveControl = false;
    bool _notAgainSetZipperSliderPosition = false;
};

}  // namespace vintral
