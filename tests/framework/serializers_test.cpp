/*
 * Pins down the text format of each serializer by writing values, reading them back and feeding in
 * malformed text. Two ways of failing are kept apart: plain numbers and bools fall back to a
 * default, while integer lists, colours, dates and dictionaries throw SerializerError. The
 * serializers are used without any set-up, so the tests share nothing and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/variables/serializers.h"

namespace tj {
namespace {

TEST(SerializersTest, NumbersAndBoolsNeverFail) {
    const CustomSerializer_Int ints;
    struct Case {
        const char* text;
        int value;
    };
    // Spaces around a number are dropped, but the rest must be a number throughout: "12abc" gives
    // 0, not 12. 99999999999 does not fit an int and gives 0 too, rather than a clipped value.
    for (auto [text, value] : {Case{"abc", 0}, Case{"", 0}, Case{" 42 ", 42}, Case{"-7", -7}, Case{"+3", 3},
                               Case{"12abc", 0}, Case{"99999999999", 0}}) {
        EXPECT_EQ(ints.Deserialize(text), value) << text;
    }
    const CustomSerializer_Bool bools;
    EXPECT_TRUE(bools.Deserialize(" TRUE "));
    // Only the word counts as true, in any mix of case; a digit does not.
    EXPECT_FALSE(bools.Deserialize("1"));
    EXPECT_EQ(bools.Serialize(true), "True");
}

TEST(SerializersTest, FloatsUseAPointWhateverTheLocaleAndReadBackExactly) {
    const CustomSerializer_Float floats;
    EXPECT_EQ(floats.Serialize(0.1f), "0.1");
    EXPECT_EQ(floats.Deserialize("2,5"), 0.0f);  // a comma is no decimal separator
    for (float value : {0.1f, 1.0f / 3.0f, -2.5e-8f, 123456.789f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(floats.Deserialize(floats.Serialize(value)), value);
    }
    const CustomSerializer_Double doubles;
    // 0.1 + 0.2 is not the double nearest to 0.3, so text rounded to a few digits would fail this
    // exact comparison.
    EXPECT_EQ(doubles.Deserialize(doubles.Serialize(0.1 + 0.2)), 0.1 + 0.2);
    EXPECT_EQ(doubles.Deserialize(" 1e3 "), 1000.0);
}

TEST(SerializersTest, ArraysAndListsFollowTheCommaRules) {
    const CustomSerializer_IntArray intArray;
    EXPECT_EQ(intArray.Serialize({1, 2, 3}), "1,2,3,");
    EXPECT_EQ(intArray.Serialize({}), "");
    // Empty entries are skipped, so neither the double comma nor the closing one adds a 0.
    EXPECT_EQ(intArray.Deserialize("1,,2,"), (std::vector<int>{1, 2}));
    EXPECT_EQ(intArray.Deserialize("[4,5]"), (std::vector<int>{4, 5}));
    // The same bad entry is a 0 for the array but an error for the list.
    EXPECT_EQ(intArray.Deserialize("1,a,"), (std::vector<int>{1, 0}));
    EXPECT_THROW((void)CustomSerializer_ListInt().Deserialize("1,a,"), SerializerError);
    EXPECT_EQ(CustomSerializer_ListInt().Deserialize("3,,5"), (std::vector<int>{3, 5}));

    const CustomSerializer_StringArray strings;
    // A comma inside an element is written as ###, since a bare one would split the element on
    // reading.
    EXPECT_EQ(strings.Serialize({"a,b", "c"}), "a###b,c,");
    EXPECT_EQ(strings.Deserialize("a###b,c,"), (std::vector<std::string>{"a,b", "c"}));
    // Empty strings do not survive the round trip, because reading skips empty entries: three
    // elements go in and two come out.
    EXPECT_EQ(strings.Deserialize(strings.Serialize({"x", "", "y"})), (std::vector<std::string>{"x", "y"}));
    // The list form does not protect commas, so one element "a,b" comes back as two.
    EXPECT_EQ(CustomSerializer_ListString().Deserialize(CustomSerializer_ListString().Serialize({"a,b"})),
              (std::vector<std::string>{"a", "b"}));
}

TEST(SerializersTest, ColoursDatesAndLanguages) {
    const CustomSerializer_Color colours;
    // Channels are cut down, not rounded: 0.5 * 255 = 127.5 becomes 127, which is 7F. An alpha of
    // 1 is left out of the text.
    EXPECT_EQ(colours.Serialize({1, 0.5f, 0, 1}), "#FF7F00");
    EXPECT_EQ(colours.Deserialize("FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(colours.Deserialize("#FF000080").a, 128 / 255.0f, 1e-6);
    for (const char* bad : {"#FFF", "#FF00000", "#GG0000", ""}) {
        EXPECT_THROW((void)colours.Deserialize(bad), SerializerError) << bad;
    }

    using namespace std::chrono;
    const CustomSerializer_DateTime dates;
    const DateTime moment = sys_days(year(2024) / March / 5) + hours(14) + minutes(7) + seconds(9);
    // The month comes first: 03/05 is the fifth of March.
    EXPECT_EQ(dates.Serialize(moment), "03/05/2024 14:07:09");
    EXPECT_EQ(dates.Deserialize("03/05/2024 14:07:09"), moment);
    EXPECT_EQ(dates.Deserialize("2024-03-05T14:07:09Z"), moment);
    EXPECT_THROW((void)dates.Deserialize("13/40/2024 00:00:00"), SerializerError);

    const CustomSerializer_Language languages;
    EXPECT_EQ(languages.Deserialize("German"), Language::German);
    EXPECT_EQ(languages.Deserialize("german"),
              Language::English);  // exact case only; falls back to the first
}

TEST(SerializersTest, DictionariesAreJsonObjectsWithTextKeys) {
    const CustomSerializer_Dictionary<int, int> dictionaries;
    // Entries follow the numeric order of the map; sorted as text, "10" would come before "3".
    EXPECT_EQ(dictionaries.Serialize({{3, 1}, {10, 2}}), R"({"3":1,"10":2})");
    EXPECT_EQ(dictionaries.Deserialize(R"({"3":1,"10":2})"), (std::map<int, int>{{3, 1}, {10, 2}}));
    EXPECT_THROW((void)dictionaries.Deserialize("[1]"), SerializerError);
    EXPECT_THROW((void)dictionaries.Deserialize(R"({"x":1})"), SerializerError);
    EXPECT_THROW((void)dictionaries.Deserialize("null"), SerializerError);
}

}  // namespace
}  // namespace tj
