#pragma once

#include <map>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/paint/StraightPixels.h"
#include "game/board/fabrics/Knot.h"
#include "game/daily/levels/PixelArtReader.h"

namespace vintral::DailyPuzzleSystem {

struct DailyPuzzleLevelData;
class DailyGridManager;
class DailySlotManager;

/// One bobbin of a generated grid.
struct BobbinDistributionEntry {
    int ColorId = 0;
    int Capacity = 0;
    bool operator==(const BobbinDistributionEntry&) const = default;
};

/// Builds the daily board from a level record: the picture's knots in their handlers and the grid of bobbins. The
/// level tool uses it the other way too, laying out a level from a picture, which it then writes as a record.
class DailyPuzzleLevelEditor final : public Component {
public:
    /// The picture to lay out, for the level tool.
    std::optional<StraightPixels> sourcePixelArt;
    /// A record to build, for the level tool.
    std::optional<std::string> levelJsonAsset;
    float knotSpacing = 0.2f;
    int handlerCount = 5;
    int referenceResolution = 25;
    int exportLevelId = 1;
    int gridColumnCount = 5;
    int bobbinKnotCapacity = 30;
    float gridCellSpacing = 0.3f;
    bool hasKnotPrefab = true;
    bool hasMaterials = true;

    // In the game.

    /// Builds nothing from text that is no level, or that names a colour outside its palette.
    void BuildFromJson(std::string_view json, std::string_view sourceName);
    bool HasLevelInScene() const;
    int CountSceneBobbins() const;
    void ConvertSceneKnotsToGpuRendering();

    // For the level tool.

    void Generate();
    /// Builds `levelJsonAsset` when it is set.
    void GenerateFromJson();
    void GenerateGrid();
    void ShuffleBobbins();
    /// The first problem of the settings for laying out knots, or nothing.
    std::optional<std::string> Validate() const;
    std::optional<std::string> ValidateGrid() const;
    const PixelArtData* ReadTexture();
    void Clear();
    void ClearKnots();
    void ClearGrid();
    float CalculateResolutionScale(int width, int height) const;
    /// For each colour, as many full bobbins as its knots fill and one for the rest; none for a capacity below 1.
    static std::vector<BobbinDistributionEntry> CalculateBobbinDistributionFromCounts(
        const std::map<int, int>& knotCounts, int capacity);

    std::vector<Material> CreatePaletteMaterials(const std::vector<Color>& palette);
    std::vector<Material> CreateBobbinPaletteMaterials(const std::vector<Color>& palette);
    std::vector<Material> CreateRopePaletteMaterials(const std::vector<Color>& palette);
    void SetupMeshRenderer(Knot& knot, const Material& material);

    const PixelArtData* CachedData() const { return _cachedData ? &*_cachedData : nullptr; }
    int SpawnedKnotCount() const { return Count(_spawnedKnots); }
    bool HasSpawnedKnots() const { return SpawnedKnotCount() > 0; }
    Ref<DailyGridManager> GridManager() const { return _gridManager; }
    Ref<DailySlotManager> SlotManager() const;
    bool HasGrid() const;
    const std::vector<BobbinDistributionEntry>& BobbinDistribution() const { return _bobbinDistribution; }
    Ref<Node> KnotRoot() const { return _knotRoot; }
    const std::vector<Color>& Palette() const { return _palette; }
    float ResolutionScale() const { return _resolutionScale; }

    /// Where the knot root stands under the builder, tilted towards the player.
    static constexpr float KnotRootScale = 1.1768f;
    static constexpr Vec3 KnotRootPosition{0, 2.3f, -0.82f};
    static constexpr Vec3 KnotRootEuler{-25, 0, 0};
    /// Where a generated grid's front row stands under the builder.
    static constexpr Vec3 GeneratedGridPosition{0, 0, -8.58f};

private:
    /// The level file's knots, in columns shared out among the handlers.
    void BuildKnots(const DailyPuzzleLevelData& level);
    /// The level file's grid and its bobbins.
    void BuildGrid(const DailyPuzzleLevelData& level);
    void PlaceKnotRoot();
    Ref<Knot> SpawnKnot(Node& parent, Vec3 localPosition, float scale, int colorId);
    void MakeHandler(int index, const std::vector<KnotList>& columns, float spacing);
    void PlaceBobbin(int x, int y, int colorId, int capacity);
    void SpawnKnots(const PixelArtData& data);
    void GroupKnotsIntoHandlers(const PixelArtData& data);
    static bool IsInPalette(const DailyPuzzleLevelData& level);

    KnotList _spawnedKnots;
    std::vector<Material> _knotMaterials;
    std::vector<Material> _bobbinMaterials;
    std::vector<Material> _ropeMaterials;
    std::vector<Color> _palette;
    std::map<std::pair<int, int>, Ref<Knot>> _knotAt;
    std::optional<PixelArtData> _cachedData;
    Ref<DailyGridManager> _gridManager;
    Ref<Node> _knotRoot;
    std::vector<BobbinDistributionEntry> _bobbinDistribution;
    float _resolutionScale = 1;
};

}  // namespace vintral::DailyPuzzleSystem
