/*
 * Splits markup text into styled runs and counts, cuts and decodes UTF-8. ParseRichText looks for
 * bracketed stretches and passes them to ApplyTag, which changes the open style or produces a
 * sprite run. Append then turns the text between accepted tags into runs, joining neighbours that
 * look alike. Counting works on code points, with a sprite as one, which is the same numbering the
 * layout gives its pieces.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <vector>

namespace tj {
namespace {

// The tags open at the current point of the scan. Colours and sizes are stacks, so a closing tag
// brings back the enclosing value; bold needs just a depth, because nested bold looks the same.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

// Extends the last run when the look is equal, so "a<b></b>c" ends as one run "ac". A sprite run
// is not extended, since text added to it would be lost behind the sprite.
void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    TextRun run;
    if (!style.colors.empty()) {
        run.color = style.colors.back();
    }
    if (!style.sizes.empty()) {
        run.size = style.sizes.back();
    }
    run.bold = style.bold > 0;
    if (!runs.empty() && !runs.back().IsSprite() && runs.back().color == run.color &&
        runs.back().size == run.size && runs.back().bold == run.bold) {
        runs.back().text += text;
        return;
    }
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

// The number must use up the whole text: "12" is accepted, while "12px" and an empty text give
// nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Removes one matching pair of quotes and leaves an unpaired one alone. The size check stops a
// lone quote from counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// Applies one tag (the text between the angle brackets); false when it is not a tag we know.
bool ApplyTag(std::string_view tag, float baseSize, Style& style, std::vector<TextRun>& runs) {
    // Names match exactly, case and spaces included, so "B" falls through to the final false and
    // stays as text.
    if (tag == "b") {
        ++style.bold;
        return true;
    }
    if (tag == "/b") {
        // A closing tag with nothing open is still accepted: it vanishes from the text and the
        // depth stays at zero.
        if (style.bold > 0) {
            --style.bold;
        }
        return true;
    }
    if (tag == "/color") {
        if (!style.colors.empty()) {
            style.colors.pop_back();
        }
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) {
            style.sizes.pop_back();
        }
        return true;
    }
    if (tag.starts_with("color=")) {
        const auto color = Color::Parse(Unquote(tag.substr(6)));
        // Refused before the style is touched, so the caller can keep the tag as text in the old
        // look.
        if (!color) {
            return false;
        }
        style.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view value = Unquote(tag.substr(5));
        const bool percent = value.ends_with('%');
        if (percent) {
            value.remove_suffix(1);
        }
        const auto number = ParseNumber(value);
        if (!number || *number <= 0) {
            return false;
        }
        // Percentages refer to the base size, not the enclosing tag: with a base of 60, 50% gives
        // 30 at any nesting depth.
        style.sizes.push_back(percent ? baseSize * *number / 100 : *number);
        return true;
    }
    if (tag.starts_with("sprite ") || tag.starts_with("sprite=")) {
        // Cutting six characters keeps the "=" of the short form, so "sprite=coin" leaves "=coin"
        // and "sprite name=coin" leaves "name=coin" once the spaces are gone.
        std::string_view rest = tag.substr(6);
        while (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        std::string_view name;
        if (rest.starts_with("name=")) {
            name = Unquote(rest.substr(5));
        } else if (rest.starts_with("=")) {
            name = Unquote(rest.substr(1));
        }
        if (name.empty()) {
            return false;
        }
        // A sprite takes the innermost size but no colour or bold.
        TextRun run;
        run.sprite = std::string(name);
        if (!style.sizes.empty()) {
            run.size = style.sizes.back();
        }
        runs.push_back(std::move(run));
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
    std::vector<TextRun> runs;
    Style style;
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        const auto close = text.find('>', at + 1);
        // With no closing bracket left, no later tag can be complete either, so the rest goes out
        // as text after the loop.
        if (close == std::string_view::npos) {
            break;
        }
        // Text before the tag keeps the style that held before it.
        const std::string_view before = text.substr(plainStart, at - plainStart);
        // ApplyTag changes the style in place and may make a sprite, so the old style is copied
        // and the sprite held in `made` until the text before the tag has been added.
        Style previous = style;
        std::vector<TextRun> made;
        if (ApplyTag(text.substr(at + 1, close - at - 1), baseSize, style, made)) {
            Append(runs, previous, before);
            runs.insert(runs.end(), made.begin(), made.end());
            plainStart = close + 1;
            at = close + 1;
        } else {
            // Moves a single byte, so a tag inside the refused stretch is still found: in "a <
            // b<b>c" the first bracket fails with " b<b", then the second one turns bold on.
            ++at;
        }
    }
    Append(runs, style, text.substr(plainStart));
    return runs;
}

std::vector<TextRun> PlainRuns(std::string_view text) {
    std::vector<TextRun> runs;
    if (!text.empty()) {
        runs.push_back(TextRun{std::string(text)});
    }
    return runs;
}

namespace {

/// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // The high bits of the lead byte give the length: 0xE2 masked with 0xF0 is 0xE0, so three
    // bytes.
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = SequenceLength(lead);
        // A byte that cannot start a sequence, or a sequence cut off by the end of the text, gives
        // one U+FFFD and a step of one byte, so decoding picks up again at the next valid lead.
        if (length == 0 || at + length > text.size()) {
            out.push_back(0xFFFD);
            ++at;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For C3 A9 that is 3, then 3 << 6 | 0x29 gives 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++at;
            continue;
        }
        out.push_back(code);
        at += length;
    }
    return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so nothing needs decoding.
int CountCodePoints(std::string_view text) {
    int count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The result is a view into `text` and must not outlive its storage. The cut falls just before the
// lead byte of the next code point, so no sequence is split; a shorter text comes back whole.
std::string_view FirstCodePoints(std::string_view text, int count) {
    if (count <= 0) {
        return text.substr(0, 0);
    }
    int seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            if (seen == count) {
                return text.substr(0, at);
            }
            ++seen;
        }
    }
    return text;
}

int CountCharacters(const std::vector<TextRun>& runs) {
    int count = 0;
    for (const auto& run : runs) {
        count += run.IsSprite() ? 1 : CountCodePoints(run.text);
    }
    return count;
}

}  // namespace tj
