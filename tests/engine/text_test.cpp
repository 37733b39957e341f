/*
 * Covers the path from marked-up text to placed lines: parsing tags into styled runs, counting
 * characters, breaking runs into lines and finding the largest size that fits a box. The layout
 * tests use a measure with fixed character widths in place of a real font, so their widths and
 * positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace tj {
namespace {

TEST(RichText, TagsSplitTextIntoStyledRunsAndUnknownTagsStayText) {
    const auto red = Color::Parse("#FF0000");
    const auto faint = Color::Parse("#00FF0080");
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A run lists text, sprite, colour, size and bold. Closing an inner tag brings back the outer
    // style, as with the two colours. The base size is 40, so 50% gives 20. A closing tag with
    // nothing open vanishes, while a colour that can't be read leaves its tag as text.
    const Case cases[] = {
        {"plain", {{"plain"}}},
        {"a <b>bold</b> c", {{"a "}, {"bold", "", {}, {}, true}, {" c"}}},
        {"<color=#FF0000>red <color=#00FF0080>faint</color> red</color>",
         {{"red ", "", red}, {"faint", "", faint}, {" red", "", red}}},
        {"<size=30>small</size><size=50%>half</size>", {{"small", "", {}, 30.0f}, {"half", "", {}, 20.0f}}},
        {"pay <sprite name=\"coin\"> 5", {{"pay "}, {"", "coin"}, {" 5"}}},
        {"<sprite name=gem><sprite=star>", {{"", "gem"}, {"", "star"}}},
        {"1 < 2 <i>x</i> <color=blue>", {{"1 < 2 <i>x</i> <color=blue>"}}},
        {"</b>stray<b>open", {{"stray"}, {"open", "", {}, {}, true}}},
        {"<b>unclosed", {{"unclosed", "", {}, {}, true}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(ParseRichText(test.text, 40), test.runs);
    }
}

TEST(RichText, CharactersCountCodePointsAndASpriteAsOne) {
    // Five letters, a space, the sprite and the exclamation mark make 8; é counts once although
    // UTF-8 stores it in two bytes.
    EXPECT_EQ(CountCharacters(ParseRichText("<b>héllo</b> <sprite name=\"coin\">!", 40)), 8);
    EXPECT_EQ(CountCodePoints("مرحبا"), 5);
    EXPECT_EQ(FirstCodePoints("héllo", 2), "hé");
    EXPECT_EQ(FirstCodePoints("abc", 10), "abc");
    // The literal is split because a hex escape would otherwise take in the b as another digit.
    // The invalid byte becomes one replacement character and decoding goes on after it.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              std::u32string(U"a\uFFFDb"));
}

/// Every character is `size / 2` wide; lines are `size` high with the baseline at 0.8 of it.
class FixedMeasure final : public TextMeasure {
public:
    [[nodiscard]] float Width(std::string_view text, float size, bool) const override {
        return static_cast<float>(CountCodePoints(text)) * size / 2;
    }
    [[nodiscard]] float LineHeight(float size) const override { return size; }
    [[nodiscard]] float Ascent(float size) const override { return size * 0.8f; }
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& piece : line.pieces) {
            // A piece with no text that isn't a space is a sprite, shown as #.
            text += piece.text.empty() && !piece.space ? "#" : piece.text;
        }
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayout, LinesBreakAtSpacesAndLineBreaksAndSplitWordsTooLong) {
    const FixedMeasure measure;
    struct Case {
        const char* text;
        float width;  // characters of 10 units at size 20
        std::vector<std::string> lines;
    };
    // At 10 units a character, width 100 holds ten characters, and 0 sets no limit. An empty line
    // is kept, but a final line break adds none. Spaces at a break are dropped, and "gap here"
    // fills its 80 units exactly and still fits.
    const Case cases[] = {
        {"one two three", 100, {"one two", "three"}},   {"one two three", 0, {"one two three"}},
        {"a\nb\n\nc\n", 100, {"a", "b", "", "c"}},      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"wide    gap here", 80, {"wide", "gap here"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        TextLayoutOptions options;
        options.size = 20;
        options.maxWidth = test.width;
        EXPECT_EQ(Lines(LayoutText(PlainRuns(test.text), measure, options)), test.lines);
    }
}

TEST(TextLayout, RunsTouchingWithoutASpaceStayTogetherAndSpritesTakeRoom) {
    const FixedMeasure measure;
    TextLayoutOptions options;
    options.size = 20;
    options.maxWidth = 90;
    const auto layout =
        LayoutText(ParseRichText("aaaa bb<b>cc</b>d <sprite name=\"x\">", 20), measure, options);
    // Nine characters fit on a line. "aaaa bb" would fit, but bb, cc and d touch and so form one
    // word of five, which moves down whole. The count of 12 includes the space dropped at the
    // break, and the sprite is the last character, index 11.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"aaaa", "bbccd #"}));
    EXPECT_EQ(layout.characters, 12);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 50 + 10 + 20);
    EXPECT_EQ(layout.lines[1].pieces.back().firstCharacter, 11);
    EXPECT_FLOAT_EQ(layout.size.y, 40);
}

TEST(TextLayout, RightToLeftLinesStartAtTheRightAndBigRunsMakeTallLines) {
    const FixedMeasure measure;
    TextLayoutOptions options;
    options.size = 20;
    options.rightToLeft = true;
    const auto layout = LayoutText(ParseRichText("first <size=40>big</size>", 20), measure, options);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Pieces are stored from left to right. The later word big, 3 * 20 = 60 wide, therefore comes
    // at x 0, then a space of 10, then first at 70.
    const auto& pieces = layout.lines[0].pieces;
    EXPECT_EQ(pieces.front().text, "big");
    EXPECT_FLOAT_EQ(pieces.front().x, 0);
    EXPECT_EQ(pieces.back().text, "first");
    EXPECT_FLOAT_EQ(pieces.back().x, 60 + 10);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 40);
}

TEST(TextLayout, FittingFindsTheLargestSizeThatFitsTheBox) {
    const FixedMeasure measure;
    TextLayoutOptions options;
    options.size = 50;
    options.maxWidth = 200;
    const auto runs = PlainRuns("twelve chars");
    // One line of 12 characters fits 200 wide at size 33.3; two lines ("twelve", "chars") fit 80 high at 40.
    EXPECT_FLOAT_EQ(FitTextSize(runs, measure, options, {200, 35}, 10, 50), 33.3f);
    // Two lines of size 40 fill the height of 80. The next box would allow more than the upper
    // bound of 50, and the last one fits nothing and gets the lower bound of 10.
    EXPECT_FLOAT_EQ(FitTextSize(runs, measure, options, {200, 80}, 10, 50), 40);
    EXPECT_FLOAT_EQ(FitTextSize(runs, measure, options, {200, 500}, 10, 50), 50);
    EXPECT_FLOAT_EQ(FitTextSize(runs, measure, options, {20, 5}, 10, 50), 10);
    // Sizes set by tags shrink along with the text.
    options.maxWidth = 0;
    EXPECT_FLOAT_EQ(
        FitTextSize(ParseRichText("<size=100>ab</size>", 50), measure, options, {100, 100}, 10, 50), 50);
    // At base size 50 the tag's 100 makes four characters 200 wide, twice the box. Halving the
    // base to 25 halves the tag's size to 50, and the text is 100 wide.
    EXPECT_FLOAT_EQ(
        FitTextSize(ParseRichText("<size=100>abcd</size>", 50), measure, options, {100, 100}, 10, 50), 25);
}

}  // namespace
}  // namespace tj
