/*
 * Checks which materials the scenery wears and how yarn colours are numbered. The colour mode
 * follows from the remote selection, the saved index and the count of completed levels, and the
 * table's renderer shows the outcome. The palette and bobbin tests need no scene: they check that
 * the distinct colours differ enough and that rare ids are mapped onto them.
 */
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/BobbinUtils.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/materials/Palette.h"
#include "game/foundation/save/PlayerData.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class ColorModeTest : public AppTest {
protected:
    /// The scenery comes before the manager, as it may in a scene.
    void Start(std::vector<int> selection) {
        Node& root = Node::Create("scene");
        InstallConfiguration(root);
        // Must come between the two installs: the first one creates the RemoteManager, and the
        // materials read the selection afterwards.
        RemoteManager::Instance()->colorModeIndexes = std::move(selection);
        table = ColorModeObject::Build(root, "table", nullptr, ColorMode::Table);
        InstallMaterials(root);
        Step();
    }

    void Complete(int levels) {
        for (int i = 0; i < levels; ++i) MaterialManager::Instance()->IncreaseColorModeIndex();
        // The manager does the counting, and the table is asked here to take up the resulting
        // material.
        table->ChangeMaterial();
    }

    bool Wears(int mode, int slot = ColorMode::Table) const {
        return table->meshRenderer->GetMaterial() ==
               MaterialManager::Instance()->GetColorModes().at(mode).materials.at(slot);
    }

    Ref<ColorModeObject> table;
};

TEST_F(ColorModeTest, EveryFifthLevelMovesOnThroughTheValidModes) {
    // 9 and -1 name no mode and are skipped, which leaves 2 and 1. Four levels stay on 2, the
    // fifth moves to 1, and five more wrap round to 2.
    Start({2, 9, -1, 1});
    EXPECT_TRUE(Wears(2));
    Complete(4);
    EXPECT_TRUE(Wears(2));
    Complete(1);
    EXPECT_TRUE(Wears(1));
    Complete(5);
    EXPECT_TRUE(Wears(2));
}

TEST_F(ColorModeTest, LockedSlotsMatchTheMode) {
    Start({2});
    const MaterialManager& materials = *MaterialManager::Instance();
    EXPECT_EQ(materials.GetSlotLockMaterial(), materials.GetColorModes().at(2).materials.at(ColorMode::LockedSlot));
}

TEST_F(ColorModeTest, ASavedIndexOutsideTheSelectionStartsOver) {
    // The index is a place in the selection, not a mode. Without 7, which is no mode, places 0 and
    // 1 remain, so 2 is outside and place 0, mode 3, is worn.
    PlayerData::CurrentColorModeIndex.Set(2);
    Start({3, 1, 7});
    EXPECT_TRUE(Wears(3));
    EXPECT_EQ(PlayerData::CurrentColorModeIndex.Get(), 0);
}

TEST_F(ColorModeTest, WithNoValidModeTheFirstIsWorn) {
    PlayerData::CurrentColorModeIndex.Set(1);
    Start({-1, 4});
    EXPECT_TRUE(Wears(0));
    table->SetLockSlot(true);
    Complete(5);
    EXPECT_TRUE(Wears(0, ColorMode::LockedSlot));
}

TEST(PaletteTest, TheFirstTwelveYarnsLieFarApart) {
    for (int a = 0; a < Palette::DistinctYarnCount; ++a) {
        // Keeping b below a compares each pair once and never a colour with itself.
        for (int b = 0; b < a; ++b) {
            const Color x = Palette::Yarn(a), y = Palette::Yarn(b);
            EXPECT_GT(glm::length(Vec3(x.r - y.r, x.g - y.g, x.b - y.b)), 0.3f) << a << " and " << b;
        }
    }
}

TEST(BobbinUtilsTest, RareColoursTakeTheDistinctOnesWhileTheyLast) {
    using BobbinUtils::ColorMap;
    EXPECT_FALSE(BobbinUtils::BuildMapFromList({}));
    EXPECT_FALSE(BobbinUtils::BuildMapFromList({12, 3}));

    std::vector ids{3, 15, -1, 15, 20};
    ColorMap map = BobbinUtils::BuildMapFromList(ids).value();
    BobbinUtils::ApplyMap(ids, map);
    // The ids 3, 15 and 20 become 0, 1 and 2. Equal ids share a number, and -1 stays as it is.
    EXPECT_EQ(ids, (std::vector{0, 1, -1, 1, 2}));

    // The map already uses 0 to 2, so nine distinct colours are left, 3 to 11. The ids 21 to 29
    // take them all, and 38 keeps its own number although it comes first in the list.
    BobbinUtils::ExtendMapInPlace(map, {38, 3, -1, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    EXPECT_EQ(map.at(3), 0);
    EXPECT_EQ(map.at(21), 3);
    EXPECT_EQ(map.at(29), 11);
    EXPECT_EQ(map.at(38), 38);
}

}  // namespace
