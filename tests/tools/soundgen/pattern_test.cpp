/*
 * Checks how a line of pattern text becomes notes with a start step, a length and key steps, and
 * which texts are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/soundgen/pattern.h"

namespace tj::soundgen {
namespace {

TEST(Pattern, ReadsNotesChordsHoldsAndRestsOnItsGrid) {
    // The first dash has no note to hold, so it rests on step 0. Then 0 is held over steps 1 and
    // 2, the dot rests on 3, the chord takes 4, and -1 lasts from 5 to 7. Bars and line breaks
    // take no step, so the final dot is step 8 and the length 9.
    const auto notes = ParsePattern("- 0 - . 2+-4 | -1 - -\n.");

    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].step, 1);
    EXPECT_EQ(notes[0].length, 2);
    EXPECT_EQ(notes[0].keySteps, std::vector<int>{0});
    EXPECT_EQ(notes[1].step, 4);
    EXPECT_EQ(notes[1].length, 1);
    EXPECT_EQ(notes[1].keySteps, (std::vector<int>{2, -4}));
    EXPECT_EQ(notes[2].step, 5);
    EXPECT_EQ(notes[2].length, 3);
    EXPECT_EQ(notes[2].keySteps, std::vector<int>{-1});
    EXPECT_EQ(PatternLength("- 0 - . 2+-4 | -1 - -\n."), 9);
}

TEST(Pattern, RejectsMalformedNotes) {
    for (const char* text : {"3 x", "2+", "+2", "1.5", "3--", "4 | 5+ 6"}) {
        EXPECT_THROW(static_cast<void>(ParsePattern(text)), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace tj::soundgen
