#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/paint/StraightPixels.h"
#include "game/Game.h"
#include "game/daily/levels/PixelArtReader.h"

namespace vintral::DailyPuzzleSystem {

/// A small viewer for checking a picture before it becomes a daily level: each of its knots as the reader sees it,
/// laid out flat under the viewer in the colour of its group.
class PixelArtReaderTest final : public Component {
public:
    /// A colour of the picture's palette, as the knots of that colour draw it.
    struct MadeMaterial {
        std::string name;
        Material material;
    };

    std::optional<StraightPixels> sourcePixelArt;
    /// The knot that is copied for each pixel, with its own scale and its plain renderer. It stays switched off.
    Ref<Node> knotPrefab;
    std::optional<Material> baseKnotMaterial;
    float knotSpacing = 0.2f;

    /// Lays the picture out afresh; lays out nothing unless the picture, the knot and the material are all set.
    void TestRead3D();
    void ClearSpawned();

    const std::vector<Ref<Node>>& SpawnedKnots() const { return _spawnedKnots; }
    const std::vector<MadeMaterial>& MadeMaterials() const { return _madeMaterials; }
    /// What the last layout read, until the next one or a clear.
    const std::optional<PixelArtData>& Data() const { return _data; }

private:
    void OnDestroy() override { ClearSpawned(); }

    std::vector<Ref<Node>> _spawnedKnots;
    std::vector<MadeMaterial> _madeMaterials;
    std::optional<PixelArtData> _data;
};

}  // namespace vintral::DailyPuzzleSystem
