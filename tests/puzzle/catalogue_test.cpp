/*
 * Deciphers the shipped catalogue and checks its levels: the tutorial boards exactly, then the
 * rules and uniqueness of each level, then that each can be won. Shipped does the file work on its
 * first call and hands the same parsed catalogue to all tests. The tests need the environment
 * variable TJ_SOURCE_DIR to name the source tree, or must run from its root. The winnable test is
 * split into ranges of levels by a test parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "puzzle/levels/board_signature.h"
#include "puzzle/levels/catalogue_check.h"
#include "puzzle/levels/catalogue_cipher.h"
#include "puzzle/levels/level_validator.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/solver/solver.h"

namespace tj {
namespace {

const LevelRandomizer kDefaultRandomizer;

// The shipped catalogue, deciphered once per test program with the key pair of its settings file.
const LevelsDeserialization& Shipped() {
    // Initialising a static local runs the lambda once. Its expectations are therefore reported in
    // whichever test calls Shipped first.
    static const LevelsDeserialization catalogue = [] {
        const char* source = std::getenv("TJ_SOURCE_DIR");
        const std::string root = source != nullptr ? source : ".";
        std::ifstream yaml(root + "/assets/levels/levels.yaml");
        std::string line;
        std::map<std::string, std::string> settings;
        while (std::getline(yaml, line)) {
            const auto colon = line.find(':');
            // Only lines indented by two spaces are settings. For "  key: ab" the colon is at 5,
            // so the name is the 3 characters from position 2 and the value starts at the first
            // character after the colon that is not a space.
            if (colon != std::string::npos && line.rfind("  ", 0) == 0) {
                settings[line.substr(2, colon - 2)] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
        }
        const auto primary = CipherKeyPair::FromHex(settings["key"], settings["iv"]);
        const auto fallback = CipherKeyPair::FromHex(settings["fallbackKey"], settings["fallbackIv"]);
        EXPECT_TRUE(primary && fallback);
        // Binary mode keeps the platform from translating line ends, which would change the
        // enciphered bytes.
        std::ifstream file(root + "/assets/levels/levels.bytes", std::ios::binary);
        // The extra parentheses round the first iterator are needed. Without them C++ would read
        // the line as the declaration of a function.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        const auto text =
            CatalogueCipher(primary.value_or(CipherKeyPair{}), fallback.value_or(CipherKeyPair{}))
                .Decrypt(bytes);
        EXPECT_TRUE(text);
        // The main key pair has to open the file. Success through the fallback pair counts as a
        // failure here.
        EXPECT_FALSE(text && text->UsedFallback);
        return LevelsDeserialization(text ? text->Text : std::string());
    }();
    return catalogue;
}

TEST(ShippedCatalogue, TutorialLevelsAreExact) {
    using Rows = std::vector<std::vector<int>>;
    const std::vector<Rows> tutorial = {{{0, 0, 1, 1}, {0, 0, 1, 1}},
                                        {{0, 1, 2, 2}, {0, 1, 1, 1}, {0, 0, 2, 2}},
                                        {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}};
    for (int level = 1; level <= 3; ++level) {
        const auto data = Shipped().GetLevel(level);
        ASSERT_TRUE(data);
        EXPECT_EQ(RowsOf(data->LevelModel), tutorial[static_cast<std::size_t>(level - 1)]) << level;
        // The reshuffle keeps level 2 in the order the tutorial points at.
        const auto reshuffled = Shipped().GetLevel(level, nullptr, &kDefaultRandomizer);
        ASSERT_TRUE(reshuffled);
        if (level == 2) {
            for (std::size_t b = 0; b < 3; ++b) {
                const auto& colors = reshuffled->LevelModel.Bottles[b].Colors;
                // Only the empty places are compared, 1, 1 and 2 for the three bottles, so the
                // colour codes are left open.
                EXPECT_EQ(std::count(colors.begin(), colors.end(), 0),
                          std::count(tutorial[1][b].begin(), tutorial[1][b].end(), 0));
            }
        }
    }
}

TEST(ShippedCatalogue, EveryLevelKeepsTheRulesAndNoneRepeats) {
    std::set<std::string> signatures;
    int hidden = 0;
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        const auto data = Shipped().GetLevel(level);
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(CheckLevelRules(*data, level), std::nullopt) << level;
        // insert reports false for a signature already in the set, which means that an earlier
        // level has the same board by that measure.
        EXPECT_TRUE(signatures.insert(BoardSignature(RowsOf(data->LevelModel))).second) << level;
        hidden += data->HiddenColors.empty() ? 0 : 1;
        if (level < 60) {
            EXPECT_TRUE(data->HiddenColors.empty()) << level;
        }
    }
    // Guards against marks being lost in reading: the checks above would still pass if no level
    // had any.
    EXPECT_GT(hidden, 100);
}

// Both ends belong to the range.
struct Range {
    int first;
    int last;
};

// GoogleTest finds this by name and uses it to print the parameter when a test fails.
void PrintTo(const Range& range, std::ostream* os) {
    *os << range.first << "-" << range.last;
}

class ShippedCatalogueWinnable : public ::testing::TestWithParam<Range> {};

// Every level is won without a power-up in both pour modes: the solver's line replays under the pour rule.
TEST_P(ShippedCatalogueWinnable, InBothPourModes) {
    solver::Solver solver;
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        const auto data = Shipped().GetLevel(level);
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(CheckLevelWinnable(solver, data->LevelModel, false), std::nullopt) << level;
        EXPECT_EQ(CheckLevelWinnable(solver, data->LevelModel, true), std::nullopt) << level;
    }
}

// The six ranges cover levels 1 to 3000 without gap or overlap. They are written out and do not
// follow LAST_LEVEL, so a longer catalogue needs another range here.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedCatalogueWinnable,
                         ::testing::Values(Range{1, 500}, Range{501, 1000}, Range{1001, 1500},
                                           Range{1501, 2000}, Range{2001, 2500}, Range{2501, 3000}),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // suffix is "1to500" and not the "1-500" that PrintTo writes.
                             return std::to_string(info.param.first) + "to" + std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace tj
