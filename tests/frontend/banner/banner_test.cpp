/*
 * Follows a banner through its states, from waiting through the ticker and the hold to fading out,
 * and checks its letters and backdrop on the way. Each message is drawn by three texts: a middle
 * one that stays, and an upper and a lower one that slide onto it. Messages go in through NewMsg,
 * frames run until a state is reached, and the colours and corners of single glyphs tell what is
 * on screen.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/text/text.h"
#include "frontend/banner/checkpoint_text.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using State = CheckpointText::State;

class BannerTest : public GameTest {
protected:
    // Tells whether the state came up within the time, so a banner that is stuck fails the test
    // instead of hanging it.
    bool Reaches(State state, float seconds = 10) {
        return RunUntil([&] { return m_Banner->GetState() == state; }, seconds);
    }

    Glyph& GlyphOf(const char* copy, int index) { return m_Root->FindChild(copy)->Get<Text>()->Glyphs()[index]; }
    float ShadeAlpha() { return m_Root->FindChild("shade")->Get<Renderer>()->color.a; }

    Object* m_Root = &Make(R"(
TestBanner:
  base: Banner
  components:
    CheckpointText: {m_WaitDelay: 1, m_GradientDelay: 0.2, m_CharDelay: 0.2, m_AnimDelay: 0.2, m_HoldDelay: 1})");
    Ref<CheckpointText> m_Banner = m_Root->Get<CheckpointText>();
};

TEST_F(BannerTest, BringsCharactersInOneByOneHoldsThemAndLeavesNothing) {
    m_Banner->NewMsg("a 心");
    RunSeconds(0.7f);
    // The wait lasts 1 second here, so at 0.7 the backdrop has not begun to show.
    EXPECT_EQ(ShadeAlpha(), 0);
    ASSERT_TRUE(Reaches(State::TICKER));
    EXPECT_GT(ShadeAlpha(), 0.5f);

    RunSeconds(0.35f);
    EXPECT_GT(GlyphOf("upper", 0).corners[0].y, GlyphOf("middle", 0).corners[0].y);
    EXPECT_LT(GlyphOf("lower", 0).corners[0].y, GlyphOf("middle", 0).corners[0].y);
    EXPECT_GT(GlyphOf("middle", 0).colors[0].a, 0);
    RunSeconds(0.25f);
    // By now 0.35 + 0.25 = 0.6 seconds of the ticker have passed. If the blank at index 1 were
    // skipped, the last character would come 0.2 seconds sooner.
    EXPECT_EQ(GlyphOf("middle", 2).colors[0].a, 0) << "the blank takes a turn too";

    ASSERT_TRUE(Reaches(State::HOLD));
    EXPECT_EQ(GlyphOf("middle", 2).colors[0].a, 1);
    // Once the letters have arrived, the sliding copies are clear and the middle text alone is
    // seen.
    EXPECT_EQ(GlyphOf("upper", 2).colors[0].a, 0);

    ASSERT_TRUE(Reaches(State::NONE));
    EXPECT_EQ(GlyphOf("middle", 0).colors[0].a, 0);
    EXPECT_EQ(ShadeAlpha(), 0);
}

TEST_F(BannerTest, ANewMessageDismissesTheOldAndOnlyTheLatestWaits) {
    m_Banner->NewMsg("first");
    m_Banner->NewMsg("");
    // The empty message was ignored: had it counted as new, the first would be fading out, as it
    // does after the next two calls.
    EXPECT_EQ(m_Banner->GetState(), State::WAIT);
    m_Banner->NewMsg("second");
    m_Banner->NewMsg("third");
    EXPECT_EQ(m_Banner->GetState(), State::FADE_OUT);
    // Half a second is less than the usual wait of 1 second, so the waiting message must have gone
    // ahead without it.
    EXPECT_TRUE(Reaches(State::TICKER, 0.5f)) << "it skips the long wait";
    EXPECT_EQ(m_Banner->Message(), "third");
}

TEST_F(BannerTest, HidingIsImmediateAndDismissingNothingIsHarmless) {
    m_Banner->Dismiss();
    RunFrames();
    m_Banner->NewMsg("ab");
    ASSERT_TRUE(Reaches(State::HOLD));
    m_Banner->Hide();
    // No frame runs after Hide, so the letters and the backdrop have to be cleared within the call
    // itself.
    EXPECT_EQ(GlyphOf("middle", 0).colors[0].a, 0);
    EXPECT_EQ(ShadeAlpha(), 0);
}

TEST_F(BannerTest, HidingAlsoDropsTheMessageThatWaits) {
    for (const char* message : {"ab", "stale"}) m_Banner->NewMsg(message);
    m_Banner->Hide();
    m_Banner->NewMsg("cd");
    // If the waiting message had survived Hide, it would follow "cd" and be the last one shown.
    ASSERT_TRUE(Reaches(State::NONE));
    EXPECT_EQ(m_Banner->Message(), "cd");
}

TEST_F(BannerTest, ABackdropWithoutAFadeShowsAndGoesAtOnce) {
    m_Root->Destroy();
    m_Root = &Make(R"(
SharpBanner:
  base: Banner
  components:
    CheckpointText: {m_WaitDelay: 0.5, m_GradientDelay: 0, m_CharDelay: 0.2, m_AnimDelay: 0.2, m_HoldDelay: 0.5})");
    // The old banner is destroyed, so the reference has to be taken again from the new root.
    m_Banner = m_Root->Get<CheckpointText>();
    m_Banner->NewMsg("ab");
    ASSERT_TRUE(Reaches(State::TICKER));
    EXPECT_GT(ShadeAlpha(), 0.5f);
    ASSERT_TRUE(Reaches(State::FADE_OUT));
    // With a fade of 0 seconds, one frame is enough for the backdrop and the letters to go.
    RunFrames();
    EXPECT_EQ(ShadeAlpha(), 0);
    EXPECT_EQ(GlyphOf("middle", 0).colors[0].a, 0);
}

/// Copies that start on the line they slide to read as ghosts of its letters rather than as letters flying in.
TEST_F(BannerTest, SlidingLettersAreFirstSeenClearOfTheLineAndPassBeneathIt) {
    // Takes the banner's own delays rather than the shortened ones, to see the slide as the game
    // shows it.
    Object& banner = Make("SeenBanner: {base: Banner}");
    const auto copy = [&](const char* name) { return banner.FindChild(name)->Get<Text>(); };
    // std::minmax returns references to the corner heights, so the glyph passed in must belong to
    // its text and not be a temporary copy.
    const auto rows = [](const Glyph& glyph) { return std::minmax(glyph.corners[0].y, glyph.corners[2].y); };
    banner.Get<CheckpointText>()->NewMsg("The Mossy Gate");
    std::set<std::pair<std::string, int>> seen;
    ASSERT_TRUE(RunUntil([&] {
        for (const char* name : {"upper", "lower"}) {
            for (int index = 0; index < std::ssize(copy(name)->Glyphs()); ++index) {
                const Glyph& glyph = copy(name)->Glyphs()[index];
                // The insertion comes last, so a letter is entered only once it can be seen. From
                // then on it is skipped, which leaves its first visible frame as the only one
                // judged.
                if (!glyph.IsVisible() || glyph.colors[0].a == 0 || !seen.emplace(name, index).second) continue;
                const auto [bottom, top] = rows(glyph);
                const auto [lineBottom, lineTop] = rows(copy("middle")->Glyphs()[index]);
                // Clear of the line means wholly above or wholly below the same letter in the
                // middle text.
                EXPECT_TRUE(bottom > lineTop || top < lineBottom) << name << " " << index;
            }
        }
        return banner.Get<CheckpointText>()->GetState() == State::HOLD;
    }));
    EXPECT_EQ(seen.size(), 24);  // Twelve letters in each copy; blanks are never drawn.
    // The middle text has the highest order, so the copies pass under it as they arrive.
    EXPECT_GT(copy("middle")->sortingOrder, std::max(copy("upper")->sortingOrder, copy("lower")->sortingOrder));
}

}  // namespace
}  // namespace skarvel
