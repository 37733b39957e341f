/*
 * Turns values into their stored texts and back, one serializer per form, on top of a few shared
 * helpers for trimming, number parsing, splitting at commas and replacing. The readers differ in
 * how they treat bad input: some substitute a value, others throw SerializerError. That choice
 * reaches the persistent variable, which returns to its default only when the reader throws; a
 * substituted 0 or false becomes its loaded value.
 */
#include "framework/variables/serializers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/logging/log.h"
#include "framework/variables/serializers_json.h"

namespace tj {
namespace {

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// The whole trimmed text as a number of type T, or none.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` does not accept a leading plus sign, so one is removed here. The check
    // after it stops "+-5" from reading as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    T value{};
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text, so "12abc" gives none instead of 12. A number too
    // large for T gives none as well.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::string WriteNumber(T value) {
    // The shortest form of a 64-bit integer or a double fits easily in 64 characters, so the error
    // result is not examined.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes the size itself because a trailing comma leaves `start` there; that last
    // empty part is then dropped. "1,,2," gives "1" and "2".
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return parts;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not itself replaced. `from`
    // must not be empty, since an empty string is found at every position and the loop would not
    // end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

int HexPair(std::string_view text, std::size_t at) {
    auto pair = Trim(text.substr(at, 2));
    int value = 0;
    auto [stop, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // `std::from_chars` takes a minus sign in base 16 too, so "-1" would otherwise pass as a
    // channel value.
    if (pair.empty() || error != std::errc() || stop != pair.data() + pair.size() || pair.front() == '-') {
        throw SerializerError(fmt::format("'{}' is not a colour", text));
    }
    return value;
}

}  // namespace

// These names are also the stored texts, so changing one makes saved values unreadable. A new
// language needs its case here as well as its place in `kLanguages`, which the reverse lookup
// walks; without the case it would be written as "English".
std::string_view LanguageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::German:
            return "German";
        case Language::French:
            return "French";
        case Language::Spanish:
            return "Spanish";
        case Language::Portuguese:
            return "Portuguese";
        case Language::Arabic:
            return "Arabic";
    }
    return "English";
}

std::optional<Language> LanguageNamed(std::string_view name) {
    for (Language language : kLanguages) {
        if (LanguageName(language) == name) {
            return language;
        }
    }
    return std::nullopt;
}

std::string CustomSerializer_Bool::Serialize(bool value) const {
    return value ? "True" : "False";
}

bool CustomSerializer_Bool::Deserialize(std::string_view text) const {
    std::string lower(Trim(text));
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

std::string CustomSerializer_Int::Serialize(int value) const {
    return WriteNumber(value);
}

int CustomSerializer_Int::Deserialize(std::string_view text) const {
    // Bad or out-of-range text becomes 0 without an exception, so a variable loading it takes 0
    // and not its default.
    return ParseNumber<int>(text).value_or(0);
}

std::string CustomSerializer_Long::Serialize(std::int64_t value) const {
    return WriteNumber(value);
}

std::int64_t CustomSerializer_Long::Deserialize(std::string_view text) const {
    return ParseNumber<std::int64_t>(text).value_or(0);
}

std::string CustomSerializer_Float::Serialize(float value) const {
    return WriteNumber(value);
}

float CustomSerializer_Float::Deserialize(std::string_view text) const {
    return ParseNumber<float>(text).value_or(0.0f);
}

std::string CustomSerializer_Double::Serialize(double value) const {
    return WriteNumber(value);
}

double CustomSerializer_Double::Deserialize(std::string_view text) const {
    return ParseNumber<double>(text).value_or(0.0);
}

std::string CustomSerializer_DateTime::Serialize(DateTime value) const {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one second
    // before the epoch is written "12/31/1969 23:59:59".
    const auto day = floor<days>(value);
    const year_month_day date(day);
    const hh_mm_ss time(value - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

DateTime CustomSerializer_DateTime::Deserialize(std::string_view text) const {
    using namespace std::chrono;
    const std::string trimmed(Trim(text));
    int a = 0, b = 0, c = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    int year = 0, month = 0, dayOfMonth = 0;
    // The final %c detects leftovers: it raises the count to 7 or 4, so these slash forms match
    // only when nothing follows. A date alone keeps the zeros set above and means midnight.
    if (std::sscanf(trimmed.c_str(), "%d/%d/%d %d:%d:%d%c", &a, &b, &c, &hour, &minute, &second, &tail) ==
            6 ||
        std::sscanf(trimmed.c_str(), "%d/%d/%d%c", &a, &b, &c, &tail) == 3) {
        month = a, dayOfMonth = b, year = c;
    } else if (std::sscanf(trimmed.c_str(), "%d-%d-%dT%d:%d:%d", &a, &b, &c, &hour, &minute, &second) == 6 ||
               std::sscanf(trimmed.c_str(), "%d-%d-%d %d:%d:%d", &a, &b, &c, &hour, &minute, &second) == 6) {
        // The dashed patterns have no tail check, so whatever follows the seconds is ignored; that
        // is how a closing "Z" is accepted.
        year = a, month = b, dayOfMonth = c;
    } else {
        throw SerializerError(fmt::format("'{}' is not a date", trimmed));
    }
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(dayOfMonth))};
    // This has to come before the conversion, because `sys_days` would roll 02/30/2024 over to 1
    // March instead of failing.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw SerializerError(fmt::format("'{}' is not a date", trimmed));
    }
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::string CustomSerializer_Color::Serialize(const Color& value) const {
    const auto byte = [](float channel) {
        // The cast cuts off the fraction, so 0.5 gives 127 and is written "7F". Clamping first
        // keeps each channel within two hex digits.
        return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
    };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b));
}

Color CustomSerializer_Color::Deserialize(std::string_view text) const {
    const std::string bare = ReplaceAll(std::string(text), "#", "");
    // Seven digits would leave half an alpha pair. The length test also keeps the fixed offsets
    // used below inside the text.
    if (bare.size() < 6 || bare.size() == 7) {
        throw SerializerError(fmt::format("'{}' is not a colour", text));
    }
    const auto channel = [&bare](std::size_t at) { return static_cast<float>(HexPair(bare, at)) / 255.0f; };
    const float alpha = bare.size() >= 8 ? channel(6) : 1.0f;
    return {channel(0), channel(2), channel(4), alpha};
}

std::string CustomSerializer_Language::Serialize(Language value) const {
    return std::string(LanguageName(value));
}

Language CustomSerializer_Language::Deserialize(std::string_view text) const {
    // The match is exact, including case and surrounding spaces. A miss returns a value and does
    // not throw, so the loading variable gets the first language, not its own default.
    if (auto language = LanguageNamed(text)) {
        return *language;
    }
    CoreLogger.Log("The passed in string: [" + std::string(text) +
                       "] is not an ENUM and you are trying to parse it. Use TryParse instead.",
                   LogSeverity::Error);
    return kLanguages[0];
}

std::string CustomSerializer_IntArray::Serialize(const std::vector<int>& value) const {
    std::string text;
    for (int item : value) {
        text += WriteNumber(item) + ",";
    }
    return text;
}

std::vector<int> CustomSerializer_IntArray::Deserialize(std::string_view text) const {
    std::string bare = ReplaceAll(ReplaceAll(std::string(text), "[", ""), "]", "");
    std::vector<int> value;
    for (const auto& part : SplitDroppingEmpty(bare)) {
        // A bad entry keeps its place as 0 while an empty one vanishes: "[1,x,,3]" reads as 1, 0,
        // 3.
        value.push_back(ParseNumber<int>(ReplaceAll(part, "###", ",")).value_or(0));
    }
    return value;
}

std::string CustomSerializer_StringArray::Serialize(const std::vector<std::string>& value) const {
    std::string text;
    for (const auto& item : value) {
        // Commas inside an item are replaced before the separator is added, so "a,b" and "c"
        // become "a###b,c,".
        text += ReplaceAll(item, ",", "###") + ",";
    }
    return text;
}

std::vector<std::string> CustomSerializer_StringArray::Deserialize(std::string_view text) const {
    auto parts = SplitDroppingEmpty(text);
    // Restoring the commas must wait until after the split; done earlier, "a###b" would fall apart
    // into two items.
    for (auto& part : parts) {
        part = ReplaceAll(part, "###", ",");
    }
    return parts;
}

std::string CustomSerializer_ListString::Serialize(const std::vector<std::string>& value) const {
    std::string text;
    for (const auto& item : value) {
        text += item + ",";
    }
    return text;
}

std::vector<std::string> CustomSerializer_ListString::Deserialize(std::string_view text) const {
    return SplitDroppingEmpty(text);
}

std::string CustomSerializer_ListInt::Serialize(const std::vector<int>& value) const {
    // Both integer list forms write the same text and differ only in reading.
    return CustomSerializer_IntArray().Serialize(value);
}

std::vector<int> CustomSerializer_ListInt::Deserialize(std::string_view text) const {
    std::vector<int> value;
    for (const auto& part : SplitDroppingEmpty(text)) {
        auto number = ParseNumber<int>(part);
        // Unlike the array form, brackets are not removed here, so "[1,2]" throws at "[1". An
        // empty text still gives an empty list.
        if (!number) {
            throw SerializerError(fmt::format("'{}' in '{}' is not a whole number", part, text));
        }
        value.push_back(*number);
    }
    return value;
}

// These explicit instantiations emit the members defined in serializers_json.h, so code using
// these two types can include serializers.h alone and still link.
template struct CustomSerializer_Dictionary<int, int>;
template struct CustomSerializer_JSON_Rich<std::vector<float>>;

}  // namespace tj
