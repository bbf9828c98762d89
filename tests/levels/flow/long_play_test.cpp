/*
 * Repeats deaths and level jumps and checks that neither the number of objects on the stage nor
 * the heap grows with them. Each test starts the game and hands one round to ExpectFlatOver, and a
 * round waits for a fresh hero before it ends.
 */
#include <functional>

#include "engine/base/log.h"
#include "levels/flow/level_start.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/heap_bytes.h"

namespace skarvel {
namespace {

/// Pools, caches and lists have reached their size by then.
constexpr int WARM_UP_ROUNDS = 6;
// Allowed for the whole measured run, not per round: over 100 deaths, 164 bytes lost at each
// (16400) already fail.
constexpr std::int64_t SLACK_BYTES = 16 * 1024;

class LongPlay : public GameTest {
protected:
    // The fixture keeps every line of the log, which would look like a leak.
    LongPlay() {
        Log::Redirect([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::ERROR) << line; });
    }

    void AwaitNewHero() {
        // Taken while the old hero still stands: the wait ends only once this reference is empty
        // and the flow has a hero again.
        const Ref<Object> oldHero = Flow().m_Player;
        ASSERT_TRUE(RunUntil([&] { return !oldHero && Flow().Hero(); }));
    }

    void ExpectFlatOver(int rounds, const std::function<void()>& round) {
        for (int count = 0; count < WARM_UP_ROUNDS; ++count) round();
        const std::size_t objects = ObjectTree::Stage().Subtree().size();
        const std::int64_t bytes = HeapBytes();
        for (int count = 0; count < rounds; ++count) round();
        EXPECT_EQ(ObjectTree::Stage().Subtree().size(), objects);
        EXPECT_LT(HeapBytes() - bytes, SLACK_BYTES);
        fmt::print("{} objects; the heap went from {} to {} bytes\n", objects, bytes, HeapBytes());
    }
};

TEST_F(LongPlay, AHundredDeathsLeaveNothingBehind) {
    StartGame();
    Flow().JumpToLevel("R1G6", "jungle");
    AwaitNewHero();
    ExpectFlatOver(100, [&] {
        RunFrames(1);
        Hero().Die();
        AwaitNewHero();
    });
}

TEST_F(LongPlay, FiftyJumpsLeaveNothingBehind) {
    StartGame();
    // Two jumps a round make the fifty; the warm-up adds twelve unmeasured ones.
    ExpectFlatOver(25, [&] {
        for (const auto& [group, world] : {std::pair("R2G4", "temple"), std::pair("R3G4", "forge")}) {
            Flow().JumpToLevel(group, world);
            AwaitNewHero();
        }
    });
}

}  // namespace
}  // namespace skarvel
