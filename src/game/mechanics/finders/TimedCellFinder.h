#pragma once

#include "game/Game.h"

namespace vintral {

class GridCell;

/// The cell whose box `collider` is; false for any other collider.
Ref<GridCell> CellOf(const BoxCollider& collider);

/// Adds a trigger that finds the cells whose centres lie within `cells` (x by z) round `center`. It is too shallow to
/// reach an underground area.
BoxCollider& AddFinderBox(Node& node, Vec2 cells = {1, 1}, Vec3 center = {});

/// A trigger box that is on for a short time after its first frame, and tells its obstacle which cells lie in it.
class TimedCellFinder : public Component {
public:
    Ref<BoxCollider> boxCollider;

protected:
    /// Seconds from the first frame until the box goes on, and from then until it goes off.
    struct Window {
        static constexpr float Endless = -1;
        float wait;
        float length;
    };
    /// Late enough for walls, pipes and chain posts to have taken their cells out of play.
    static constexpr Window UsualWindow{0.3f, 1};

    explicit TimedCellFinder(Window window = UsualWindow) : _window(window) {}

    /// For the template: a box that stays off until the window opens.
    void AddBox(Vec2 cells = {1, 1}, Vec3 center = {});
    /// Switches the box and its node together.
    void SetOpen(bool isOpen);

    /// By default, the cells that are in play.
    virtual bool Accepts(GridCell& cell) const;
    virtual void Record(GridCell& cell) = 0;
    virtual void OnWindowClosed() {}

    void OnStart() override;

private:
    void OnEnable() override;
    void OnTriggerEnter(BoxCollider& other) final;
    Routine RunWindow();

    Window _window;
    bool _isWindowRunning = false;
};

}  // namespace vintral
