/*
 * Lays a picture out as copies of one knot, centred on this component's node. TestRead3D clears
 * the last layout, reads the picture, makes one material per palette colour and then places a knot
 * for each pixel that is not empty. ClearSpawned undoes all of it.
 */
#include "game/daily/levels/PixelArtReaderTest.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"

namespace vintral::DailyPuzzleSystem {

void PixelArtReaderTest::TestRead3D() {
    ClearSpawned();
    if (!sourcePixelArt || !knotPrefab || !baseKnotMaterial) return;

    PixelArtData data = PixelArtReader::Read(*sourcePixelArt);
    for (int id = 0; id < Count(data.Palette); ++id) {
        Material material = *baseKnotMaterial;
        material.color = data.Palette[size_t(id)];
        // Materials are pushed in palette order, so a colour id is also the index of its material.
        _madeMaterials.push_back({fmt::format("DailyPuzzle_Color_{0}", id), material});
    }

    const float s = knotSpacing;
    // Five pixels at a spacing of 0.2 give a middle of 4 * 0.2 / 2 = 0.4, so the columns run from
    // -0.4 to 0.4.
    const Vec2 middle = Vec2(data.Width - 1, data.Height - 1) * s / 2.0f;
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            const int id = data.GetColorId(x, y);
            if (id == -1) continue;
            Node& knot = knotPrefab->Copy(node);
            knot.SetLocalPosition({s * float(x) - middle.x, 0, s * float(y) - middle.y});
            if (const Ref<MeshRenderer> renderer = knot.Get<MeshRenderer>()) {
                renderer->materials = {_madeMaterials[size_t(id)].material};
            }
            knot.SetActive(true);
            _spawnedKnots.emplace_back(knot);
        }
    }
    // Moved only now, since the loops above still read it.
    _data = std::move(data);
}

void PixelArtReaderTest::ClearSpawned() {
    for (const Ref<Node>& knot : _spawnedKnots) {
        if (knot) knot->Destroy();
    }
    _spawnedKnots.clear();
    _madeMaterials.clear();
    _data.reset();
}

}  // namespace vintral::DailyPuzzleSystem
