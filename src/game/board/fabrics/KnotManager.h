#pragma once

#include "game/board/fabrics/KnotHandler.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class GlassControl;
struct RainbowFabricDifficultyConfig;
struct RainbowFabricRemoteConfig;
struct RainbowKnotTryData;

/// How many knots one fabric sends.
struct Share {
    Ref<KnotHandler> handler;
    int count = 0;
};
using ShareOut = std::vector<Share>;

/// Knows every fabric of the level. Decides which of them serve a bobbin and with how many knots, and notices the win.
class KnotManager final : public Singleton<KnotManager> {
public:
    using Records = std::vector<Ref<KnotHandlerData>>;

    static Ref<KnotManager> Build(Node& parent);

    Ref<GlassControl> glassControl;

    void AddKnotHandler(Ref<KnotHandler> handler);
    /// Removing the last one wins the level.
    void RemoveKnotHandler(Ref<KnotHandler> handler);
    /// Left to right once the level is set up.
    const FabricList& GetKnotHandlers();
    /// Left to right as the level file has them, which is how its locks name the carriers of their keys.
    const FabricList& GetKnotHandlersAsStored() { return _storedOrder.empty() ? GetKnotHandlers() : _storedOrder; }
    /// Call before the fabrics trade places.
    void KeepStoredOrder(FabricList handlers);
    void SortList();
    void KnotsParentsControl();

    /// Offers the front knots to a bobbin in a slot, and checks for a blocked row when none fits.
    void BobbinControl(Ref<BobbinParent> bobbin);
    static ShareOut GetKnotDistribution(FabricList handlers, Ref<BobbinParent> bobbin);
    void HasFailedControl();
    void FailedControl();

    /// Fills the bobbin from anywhere in the fabrics.
    void GetKnotsWithForce(Ref<BobbinParent> bobbin, bool isReverse = false);
    /// Adds up to `value` blocks of knots to the bobbin at once.
    void GetKnotsForRainbowYarn(Ref<BobbinParent> bobbin, int value);
    static ShareOut GetKnotDistributionForRainbowYarn(FabricList handlers, int value, int currentActiveKnotsCount,
                                                      Ref<BobbinParent> bobbin);

    void GenerateRandomRainbowFabric();
    int GetTotalRainbowFabricCount();
    /// Turns a block of `targetBobbinId` that is out of view into `initialKnotId`, so that the opening rainbow block
    /// can go the other way. False when no fabric can spare one.
    bool InstanceChangeKnotIdForRainbowFabric(int initialKnotId, int targetBobbinId);
    static ShareOut GetKnotDistributionForRainbowFabric(FabricList handlers);
    static void ApplyRainbowFabricIndexesEvenly(const Records& records, int tryCount,
                                                const RainbowFabricRemoteConfig& config, int levelIndex,
                                                bool isTutorialLevel, int defaultRainbowKnotCount,
                                                bool randomizeRemainderOrder);
    static std::vector<int> BuildCandidates(int gridHeight);
    static const RainbowKnotTryData* FindTryDataClampToLast(const RainbowFabricDifficultyConfig* diffConfig,
                                                            int tryCount);
    static void DistributeEvenly(const Records& records, std::vector<std::vector<int>> candidatesPerHandler,
                                 int pickCount, bool randomizeRemainderOrder);

    Ref<GlassControl> GetGlassControl() const { return glassControl; }
    bool GetHasFailedControl() const { return _hasFailedControl; }
    bool GetForceShuffleDifferentColor() const { return _forceShuffleDifferentColor; }
    void SetForceShuffleDifferentColor(bool force) { _forceShuffleDifferentColor = force; }

private:
    FabricList FindCandidates(Ref<BobbinParent> bobbin);
    bool ReleaseHiddenBobbin(const BobbinParent& landed);
    /// Splits `take` knots as evenly as the fabrics' counted runs allow, shortest run first.
    static ShareOut ShareEvenly(FabricList handlers, int take);
    static FabricList InPullOrder(FabricList handlers, bool garagesLast);
    /// Counts on past the first runs, twice run by run and then all that is left, until `limit` is in reach.
    static void ExtendRuns(const FabricList& handlers, int start, int limit,
                           const std::function<int(KnotHandler&, bool isForce)>& countOn);
    FabricList BuildPullList(Ref<BobbinParent> bobbin, int limit, bool garagesLast) const;

    FabricList _knotHandlers;
    FabricList _storedOrder;
    bool _hasFailedControl = false;
    bool _forceShuffleDifferentColor = false;
    bool _isNotAgainSetKnotHandlersForTestMode = false;
    int _rainbowFabricCount = 0;
    bool _notAgainGenerateRainbowFabric = false;
};

}  // namespace vintral
