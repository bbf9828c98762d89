/*
 * Checks that known tags are dropped or turned into terminal escape codes, while the brackets in
 * Ref<T> and 1 < 2 survive.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace skarvel {
namespace {

TEST(Log, TagsBecomeColoursOrVanishAndOtherBracketsStay) {
    const std::string line = "<color=red>a</color=red> <b>Ref<T></b> 1 < 2";
    EXPECT_EQ(Log::WithoutTags(line), "a Ref<T> 1 < 2");
    EXPECT_EQ(Log::WithTerminalColors(line), "\x1b[38;2;255;0;0ma\x1b[39m \x1b[1mRef<T>\x1b[22m 1 < 2");
}

}  // namespace
}  // namespace skarvel
