/*
 * Lays out short texts in several scripts and checks their line breaks, boxes, colours and pixels.
 * Layout is read from the glyphs and boxes, while drawing is checked by counting pixels of an
 * exact colour in a captured frame. Several tests change a text's fields and read it again at
 * once, relying on it to lay itself out anew.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/ui/debug_overlay.h"
#include "support/draw_test.h"

namespace skarvel {
namespace {

class TextTest : public DrawTest {
protected:
    static Text& MakeText(const std::string& fields, const std::string& kind = "Text") {
        return *Make("T: {components: {" + kind + ": {" + fields + "}}}").Get<Text>();
    }

    /// The index of the first visible character of each line.
    static std::vector<int> LineStarts(Text& text) {
        std::vector<int> starts;
        const std::span<Glyph> glyphs = text.Glyphs();
        for (int index = 0; index < std::ssize(glyphs); ++index) {
            if (!glyphs[index].IsVisible()) continue;
            // A line begins where the first corner's height differs from that of the last line
            // start. Blanks and line breaks were skipped above, so "a\nb\n\nc" gives 0, 2 and 5.
            if (starts.empty() || glyphs[index].corners[0].y != glyphs[starts.back()].corners[0].y)
                starts.push_back(index);
        }
        return starts;
    }

    static long Count(Pixel color) { return std::ranges::count(Graphics::CaptureFrame().pixels, color); }
};

TEST_F(TextTest, WrapsWhereEachScriptAllows) {
    // At size 16 a digit is 8 wide and a Chinese character 16, so a width of 64 holds eight or
    // four of them.
    const struct {
        const char* text;
        std::vector<int> lineStarts;
    } cases[] = {
        {"one two three", {0, 8}}, {"a\nb\n\nc", {0, 2, 5}},   {"0123456789", {0, 8}},  // Too long for any line.
        {"游戏正在保存", {0, 4}},  {"游戏结束。再来", {0, 3}},  // The full stop takes a character down with it.
        {"게임 저장하기", {0, 3}}, {"oh two two !", {0, 7}},
    };
    Text& text = MakeText("size: 16, width: 64");
    for (const auto& [words, lineStarts] : cases) {
        text.text = words;
        EXPECT_EQ(LineStarts(text), lineStarts) << words;
        EXPECT_LE(text.Box().Size().x, 64) << words;
    }
}

TEST_F(TextTest, AlignsShrinksAndMeasures) {
    Text& text = MakeText("text: '0000', size: 16, align: RIGHT, verticalAlign: TOP");
    EXPECT_EQ(text.Box(), (Rect{{-32, -16}, {0, 0}}));
    text.spacing = 2;
    // Four digits of 8 make 32, and a spacing of 2 counts once for each digit, the last included:
    // 32 + 8 = 40.
    EXPECT_EQ(text.Box().Size().x, 40);

    text.width = 30;
    text.height = 20;
    // Two lines of 16 would not fit a height of 20, so the text shrinks onto one line. The
    // preferred size still tells the unshrunk 40 by 16.
    EXPECT_EQ(LineStarts(text).size(), 1u);
    EXPECT_LE(text.Box().Size().x, 30);
    EXPECT_EQ(text.PreferredSize(), (Vec2{40, 16}));
}

TEST_F(TextTest, OnlyRichTextFollowsTagsAndOnlyWellFormedOnes) {
    const std::string fields = "size: 16, color: '#ffffff80', text: '<size=32><color=#ff0000>0</color>0</size>0<b'";
    Text& rich = MakeText(fields, "RichText");
    // Three zeros remain, and the unclosed tag at the end stays as the two characters "<" and "b".
    ASSERT_EQ(rich.Glyphs().size(), 5u);
    EXPECT_EQ(rich.Glyphs()[0].colors[0], (Color{1, 0, 0, rich.color.a}));
    EXPECT_EQ(rich.Glyphs()[1].colors[0], rich.color);
    EXPECT_EQ(rich.PreferredSize().y, 32);
    EXPECT_GT(MakeText(fields).Glyphs().size(), 40u);
}

TEST_F(TextTest, BrokenUtf8BecomesReplacementCharacters) {
    // A stray continuation byte gives one replacement character, and so does a three-byte sequence
    // cut off after two bytes.
    EXPECT_EQ(DecodeUtf8("я\x80z\xE6\x88"), U"я\uFFFDz\uFFFD");
}

TEST_F(TextTest, DrawsEveryScriptCrisplyWithItsOutline) {
    Text& text = MakeText("size: 11, edgeColor: '#ff0000'");
    for (const char* words : {"Aé", "Жя", "游", "게", "ゲ"}) {
        text.text = words;
        EXPECT_GT(Count(WHITE), 40) << words;
        EXPECT_GT(Count(RED), 40) << words;
        // The three counts must fill the window, so a single blended pixel at an edge would fail.
        EXPECT_EQ(Count(WHITE) + Count(RED) + Count(BLACK), WINDOW.width * WINDOW.height) << words;
    }
}

TEST_F(TextTest, EditedCharactersLastUntilTheTextOrItsColourChanges) {
    Text& text = MakeText("text: ab, edge: NONE");
    text.Glyphs()[0].colors.fill({0, 1, 0, 1});
    // Moves the second character out of view, so that no white is left once the first is green.
    for (Vec2& corner : text.Glyphs()[1].corners) corner.y += 100;
    EXPECT_GT(Count(GREEN), 0);
    EXPECT_EQ(Count(WHITE), 0);
    text.color = {0, 0, 1, 1};
    EXPECT_EQ(Count(GREEN), 0);
    // The new colour wiped the green but left the moved corners alone, so only one character is
    // counted. Rebuild brings the other back, and the blue grows.
    const long oneCharacter = Count(BLUE);
    text.Rebuild();
    EXPECT_GT(Count(BLUE), oneCharacter);
}

TEST_F(TextTest, TheDebugOverlayLastsOneFrame) {
    DebugOverlay::Print("1 bomb", Align::RIGHT);
    const std::vector<Pixel> printed = Graphics::CaptureFrame().pixels;
    EXPECT_LT(std::ranges::count(printed, BLACK), std::ssize(printed));
    RunFrames();
    EXPECT_EQ(Count(BLACK), std::ssize(printed));
}

}  // namespace
}  // namespace skarvel
