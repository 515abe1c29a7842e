#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/render/paint/SpriteSource.h"

using namespace engine;

namespace {

/// Leaves the heap full of blocks that held `fill` when they were freed.
void LitterTheHeap(int fill) {
    std::vector<void*> blocks;
    for (int i = 0; i < 2000; ++i) {
        const size_t size = 16 + size_t(i) * 37 % 4000;
        blocks.push_back(std::malloc(size));
        std::memset(blocks.back(), fill, size);
    }
    for (void* block : blocks) std::free(block);
}

// Dashed strokes once drew a stray line that depended on what the heap held before.
TEST(SpriteSourceTest, AVectorPictureDrawsTheSamePixelsWhateverTheHeapHeld) {
    for (const char* name : {"collection/country/title", "fabrics/rainbow_heart", "cards/back_gold"}) {
        const auto source = SpriteSource::FromFile(name, Paths::Asset(fmt::format("art/{}.svg", name)));
        for (const int side : {256, 300}) {
            LitterTheHeap(1);
            const Bitmap first = source->Rasterize(side);
            for (const int fill : {0x25, 0x4a, 0x6f, 0xb9, 0xde}) {
                LitterTheHeap(fill);
                EXPECT_TRUE(source->Rasterize(side).texels == first.texels) << name << " at " << side << ", " << fill;
            }
        }
    }
}

}  // namespace
