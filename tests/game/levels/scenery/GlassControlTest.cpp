/*
 * Builds two fabrics side by side, stretches the glass rod over them and checks its width and
 * depth, then hands its place to the cloth and checks that the rod is gone.
 */
#include "game/board/fabrics/FabricTest.h"
#include "game/foundation/rendering/GpuManager.h"
#include "game/levels/scenery/GlassControl.h"

namespace vintral {
namespace {

using GlassControlTest = FabricTest;

TEST_F(GlassControlTest, TheRodSpansTheFabricsUntilTheClothTakesItsPlace) {
    const float left = AddFabric({{0, 20}}).GetKnots()[0]->node.Position().x;
    const float right = AddFabric({{0, 20}}).GetKnots()[4]->node.Position().x;
    GlassControl& glass = *KnotManager::Instance()->GetGlassControl();
    glass.Set(KnotManager::Instance()->GetKnotHandlers()[0]->GetKnots()[0],
              KnotManager::Instance()->GetKnotHandlers()[1]->GetKnots()[4]);

    const Node& rod = *glass.node.Find("glassTop");
    // Scale times length is the rod's real width, which reaches 0.6 beyond the distance between
    // the outer knots.
    EXPECT_NEAR(rod.LocalScale().x * GlassControl::RodLength, right - left + 0.6f, 1e-4f);
    EXPECT_NEAR(rod.Position().z, 5.52f, 1e-4f);
    // The depth limit for drawing has to follow the rod.
    EXPECT_NEAR(GpuManager::Instance()->GetGPUInstancing()->maxZ, rod.Position().z, 0.2f);

    glass.SetClothUpParent();
    EXPECT_FALSE(rod.IsActive());
    EXPECT_LT(glass.HiddenFromZ(), 2.6f);
}

}  // namespace
}  // namespace vintral
