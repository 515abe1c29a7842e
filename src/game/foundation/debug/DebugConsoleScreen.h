#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/foundation/debug/DebugOptions.h"

namespace engine::ui {
class Button;
class TextField;
class Toggle;
}  // namespace engine::ui

namespace vintral {

/// The debug console's screen, on a node that outlives every scene. It watches for the key and the taps that open it,
/// shows the containers' options grouped by category, and keeps their switches and fields up with their values.
class DebugConsoleScreen final : public Component {
public:
    static Ref<DebugConsoleScreen> Build();

    bool IsOpen() const;
    void Open();
    void Close();
    /// Lays the options out again now.
    void Refresh();

private:
    /// An option on the screen, and the container that it acts on.
    struct Shown {
        DebugOption option;
        std::weak_ptr<DebugContainer*> owner;
        Ref<ui::Toggle> toggle;
        Ref<ui::TextField> field;
    };

    void OnUpdate() override;
    void WatchForOpening();
    void Sync();
    void AddRows();
    void AddRow(Node& rows, Shown& shown);
    void Wire(Shown& shown, Ref<ui::Button> less, Ref<ui::Button> more);

    Ref<Node> panel;
    Ref<Node> rows;
    std::vector<std::unique_ptr<Shown>> _shown;
    /// The options of rows laid out again in this step.
    std::vector<std::unique_ptr<Shown>> _retired;
    int _revision = -1;
    std::vector<double> _cornerTaps;
};

}  // namespace vintral
