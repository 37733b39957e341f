/*
 * Checks that boards derived from a level number are repeatable and that the stored catalogue text
 * survives encryption. LevelRandomizer seeds its generator from the level number, so the
 * generator's exact sequence decides which board a level shows. The reshuffle tests then compare
 * boards by properties that renaming colours and moving bottles must keep, such as shapes, hidden
 * marks and colours shared between bottles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "puzzle/levels/catalogue_cipher.h"
#include "puzzle/levels/level_randomizer.h"
#include "puzzle/levels/subtractive_random.h"

namespace tj {
namespace {

TEST(SubtractiveRandom, KnownSequence) {
    SubtractiveRandom zero(0);
    // These values fix the generator itself; another algorithm with equally good numbers would
    // deal different boards for the same level numbers.
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    // Extreme seeds wrap instead of overflowing, and both signs of a seed give one sequence.
    SubtractiveRandom lowest(std::numeric_limits<std::int32_t>::min());
    SubtractiveRandom highest(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(lowest.Next(), highest.Next());
    SubtractiveRandom minus(-700);
    SubtractiveRandom plus(700);
    EXPECT_EQ(minus.Next(0, 10), plus.Next(0, 10));
}

// Rows are top ball first, so Colors[3] is the bottom; the slots in hidden count from the bottom
// instead.
DeserializedLevelData Level(int number, std::vector<std::vector<int>> rows,
                            std::vector<ColorPosition> hidden = {}) {
    DeserializedLevelData level;
    level.LevelNumber = number;
    for (auto& row : rows) {
        level.LevelModel.Bottles.push_back({std::move(row)});
    }
    level.HiddenColors = std::move(hidden);
    return level;
}

// {2, 3, 1, 2} and {3, 1, 2, 3} both become {1, 2, 3, 1}. A multiset forgets the order of the
// bottles but still counts equal shapes, so a lost or doubled bottle shows. Zeros stay zeros and
// take no number.
std::multiset<std::vector<int>> Shapes(const DeserializedLevelData& level) {
    // Bottles with their colours renamed by first appearance: what a reshuffle must keep.
    std::multiset<std::vector<int>> shapes;
    for (const auto& bottle : level.LevelModel.Bottles) {
        std::vector<int> shape;
        std::vector<int> seen;
        for (const int code : bottle.Colors) {
            if (code == 0) {
                shape.push_back(0);
                continue;
            }
            auto at = std::find(seen.begin(), seen.end(), code);
            if (at == seen.end()) {
                seen.push_back(code);
                // push_back may move the storage and invalidate at, so it is set anew.
                at = seen.end() - 1;
            }
            shape.push_back(static_cast<int>(at - seen.begin()) + 1);
        }
        shapes.insert(shape);
    }
    return shapes;
}

TEST(Reshuffle, SameNumberSameBoardAndOnlyNamesAndPlacesChange) {
    const auto original = Level(42, {{0, 0, 0, 0}, {1, 2, 3, 1}, {2, 3, 1, 2}, {0, 0, 0, 0}, {3, 1, 2, 3}});
    auto first = original;
    auto second = original;
    const LevelRandomizer randomizer;
    randomizer.RandomizeLevel(first);
    randomizer.RandomizeLevel(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.LevelModel, original.LevelModel);
    EXPECT_EQ(Shapes(first), Shapes(original));
    // The original has its empty bottles at 0 and 3; after the reshuffle they fill the last two
    // places.
    EXPECT_EQ(first.LevelModel.Bottles[3].Colors, (std::vector<int>{0, 0, 0, 0})) << "empty bottles go last";
    EXPECT_EQ(first.LevelModel.Bottles[4].Colors, (std::vector<int>{0, 0, 0, 0}));

    auto repeat = original;
    // Should the number be reduced to that of the level it repeats, 2542 would give the board of
    // 42 again.
    repeat.LevelNumber = 42 + 2500;
    randomizer.RandomizeLevel(repeat);
    EXPECT_NE(repeat.LevelModel, first.LevelModel) << "a repeat of a level is seeded with its own number";
}

TEST(Reshuffle, SeedIsTheLevelTimesTheFactor) {
    const auto original = Level(7, {{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 1, 4, 3}, {3, 4, 1, 2}, {0, 0, 0, 0}});
    auto byDefault = original;
    LevelRandomizer().RandomizeLevel(byDefault);
    auto bySeven = original;
    // Level 1 with factor 700 has the seed 700. Level 7 gives the same board with the default
    // factor, as it does when that factor is 100.
    bySeven.LevelNumber = 1;
    LevelRandomizer(700).RandomizeLevel(bySeven);
    EXPECT_EQ(byDefault.LevelModel, bySeven.LevelModel);
}

TEST(Reshuffle, HiddenMarksFollowTheirBottles) {
    // Bottle 1 is the only one shaped one ball over a run of three; its lower balls are hidden.
    const auto original = Level(11, {{0, 0, 0, 0}, {5, 6, 6, 6}, {1, 1, 2, 2}, {3, 4, 3, 4}, {7, 8, 9, 10}},
                                {{1, 2}, {1, 1}, {1, 0}});
    for (int number = 11; number < 40; ++number) {
        auto level = original;
        level.LevelNumber = number;
        LevelRandomizer().RandomizeLevel(level);
        int marked = -1;
        for (std::size_t b = 0; b < level.LevelModel.Bottles.size(); ++b) {
            const auto& c = level.LevelModel.Bottles[b].Colors;
            // Only equality of neighbours is tested, so the bottle is found whatever its colours
            // are now called. Were it missing, marked would stay -1 and the comparison below would
            // fail.
            if (c[0] != c[1] && c[1] == c[2] && c[2] == c[3]) {
                marked = static_cast<int>(b);
            }
        }
        ASSERT_EQ(level.HiddenColors.size(), 3u);
        for (const ColorPosition& position : level.HiddenColors) {
            EXPECT_EQ(position.BottleIndex, marked) << "level " << number;
        }
    }
}

TEST(Reshuffle, SingleBallsNameNoColourButFollowTheRenaming) {
    // Colours 1 and 2 occur in the pairs and may swap names. Colour 3 occurs only as a single
    // ball, so it has no part in the renaming and must stay 3.
    const auto original = Level(3, {{0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 0, 1}, {0, 0, 0, 3}});
    std::set<int> firstCodes;
    for (int number = 1; number < 40; ++number) {
        auto level = original;
        level.LevelNumber = number;
        LevelRandomizer().RandomizeLevel(level);
        std::multiset<int> singles;
        int pairTop = 0;
        for (const auto& bottle : level.LevelModel.Bottles) {
            // No bottle is empty, so a zero in the third slot means a single ball. Both pairs
            // carry the original 1 on top, so pairTop is its new name, and the single 1 must have
            // taken the same name.
            if (bottle.Colors[2] == 0) {
                singles.insert(bottle.Colors[3]);
            } else {
                pairTop = bottle.Colors[2];
            }
        }
        firstCodes.insert(pairTop);
        EXPECT_EQ(singles, (std::multiset<int>{pairTop, 3})) << "level " << number;
    }
    // Without this, a randomizer that never renames would pass the loop above.
    EXPECT_EQ(firstCodes, (std::set<int>{1, 2})) << "both renamings occur";
}

TEST(CatalogueCipher, RoundTripAndFallbackPair) {
    // A key is 64 hex digits, 32 bytes, and its vector 32 digits, 16 bytes. An odd length or a
    // digit beyond f gives no pair.
    const auto first = CipherKeyPair::FromHex(std::string(64, 'a'), std::string(32, '1'));
    const auto second = CipherKeyPair::FromHex(std::string(64, 'b'), std::string(32, '2'));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(CipherKeyPair::FromHex(std::string(63, 'a'), std::string(32, '1')));
    EXPECT_FALSE(CipherKeyPair::FromHex(std::string(64, 'g'), std::string(32, '1')));

    const std::string text = R"({"l":"1","s":"1","d":[["0","0","1","1"],["0","0","1","1"]]})";
    const CatalogueCipher cipher(*first, *second);
    const auto bytes = cipher.Encrypt(text);
    // The output comes in whole blocks of 16 bytes, so the text, whatever its length, is padded.
    EXPECT_EQ(bytes.size() % 16, 0u);
    const auto plain = cipher.Decrypt(bytes);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Text, text);
    EXPECT_FALSE(plain->UsedFallback);

    // Encrypt used the first pair, which is the second one here: Decrypt has to fail with its own
    // first pair before it tries the other and reports UsedFallback.
    const CatalogueCipher swapped(*second, *first);
    const auto viaFallback = swapped.Decrypt(bytes);
    ASSERT_TRUE(viaFallback);
    EXPECT_TRUE(viaFallback->UsedFallback);
    EXPECT_EQ(viaFallback->Text, text);

    // With neither pair matching, Decrypt must return nothing rather than garbled text.
    const CatalogueCipher wrong(*second, *second);
    EXPECT_FALSE(wrong.Decrypt(bytes));
}

}  // namespace
}  // namespace tj
