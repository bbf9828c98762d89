/*
 * Checks FitWithin against a table of sizes, each with the room it gets and the size expected.
 */
#include "engine/platform/display.h"

#include <gtest/gtest.h>

namespace skarvel {
namespace {

TEST(FitWithin, KeepsASizeThatFitsAndShrinksOneThatDoesNotToTheLargestOfItsShape) {
    struct Case {
        PixelSize wanted;
        PixelSize room;
        PixelSize fitted;
    };
    // Fractions are cut off: 1920 x 1080 in a height of 680 gives 680 * 16 / 9 = 1208.9, so 1208,
    // and in a width of 1000 gives 562.5, so 562. A size smaller than its room is not enlarged.
    const Case cases[] = {
        {{1136, 640}, {1280, 720}, {1136, 640}},
        {{1280, 720}, {1280, 720}, {1280, 720}},
        {{1920, 1080}, {1280, 720}, {1280, 720}},
        {{1920, 1080}, {1280, 680}, {1208, 680}},  // A panel takes some height.
        {{1920, 1080}, {1000, 1000}, {1000, 562}},
        {{1920, 1080}, UNLIMITED_ROOM, {1920, 1080}},
        {{400, 300}, {200, 1}, {1, 1}},  // Never to nothing.
    };
    for (const auto& [wanted, room, fitted] : cases) {
        SCOPED_TRACE(testing::Message() << wanted.width << " x " << wanted.height << " in " << room.width << " x "
                                        << room.height);
        EXPECT_EQ(FitWithin(wanted, room), fitted);
    }
}

}  // namespace
}  // namespace skarvel
