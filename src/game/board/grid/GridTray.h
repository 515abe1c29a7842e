#pragma once

#include "game/Game.h"

namespace engine {
class ContactShadow;
class MeshBuilder;
class MeshRenderer;
}  // namespace engine

namespace vintral {

/// The wooden tray under the grid. Its rim grows into every walled cell, so the hollow has the outline of the level.
class GridTray final : public Component {
public:
    /// A child of the board object, whose origin is the bottom left cell.
    static Ref<GridTray> Build(Node& board);

    void SetSize(Vec2i cells);
    /// Makes that cell solid wood.
    void Fill(Vec2i cell);

    Ref<MeshRenderer> floor;

private:
    /// A rectangle of cells, which may reach one cell outside the grid.
    struct Block {
        Vec2i first, last;
    };

    void Carve();
    std::vector<Block> SolidBlocks() const;
    Block Widened(Block block) const;
    void AddFillets(MeshBuilder& solid, Vec2i cell) const;
    void AddBlock(MeshBuilder& solid, Block block) const;
    /// Everything outside the grid is solid too.
    bool IsSolid(Vec2i cell) const;
    bool IsSolid(Block block) const;
    bool ReachesRoundACorner(Block block) const;

    Ref<MeshRenderer> wood;
    Ref<ContactShadow> shadow;
    Vec2i _size;
    std::vector<Vec2i> _filled;
};

}  // namespace vintral
