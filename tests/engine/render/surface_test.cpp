#include "engine/render/gl/surface.h"

#include "support/draw_test.h"
#include "support/heap_bytes.h"

namespace skarvel {
namespace {

using SurfaceTest = DrawTest;

// As the effects' surface is let go of: while the window is what is drawn to.
TEST_F(SurfaceTest, ASurfaceLetGoOfGivesItsMemoryBackAndCanBeDrawnToAgain) {
    constexpr PixelSize LARGE{1024, 1024};
    constexpr std::int64_t LARGE_BYTES = std::int64_t{LARGE.width} * LARGE.height * 4;
    const std::int64_t before = HeapBytesInUse();
    Surface surface(LARGE);
    for (int time = 0; time < 2; ++time) {
        surface.Bind();
        BindWindow(WINDOW);
        if (HeapBytesInUse() - before < LARGE_BYTES / 2) GTEST_SKIP() << "the driver keeps its surfaces elsewhere";
        surface.Release();
        EXPECT_LT(HeapBytesInUse() - before, LARGE_BYTES / 4) << time;
    }
}

}  // namespace
}  // namespace skarvel
