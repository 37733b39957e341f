/*
 * Turns a valid text into a damaged one by stacking one to six edits on a copy of it. An edit
 * draws a position and one of eight kinds from the shared generator, and works on what the edits
 * before it left. A variant therefore depends on the seed and on the draws made before it.
 */
#include "tools/fuzz/mutator.h"

#include <array>

namespace tj::fuzz {
namespace {

// The order matters: indexes 1 to 6 are the numbers that one kind of edit picks from, so a new
// token belongs after them.
constexpr std::array<std::string_view, 22> kTokens = {
    "null",  "-1",       "-2147483649", "2147483648", "99999999999999999999",
    "1e400", "-0",       "NaN",         "\"",         "\\",
    "[",     "]",        "{",           "}",          ",",
    ":",     "\"\":",    "\xff",        "\xc3",       "\xed\xa0\x80",
    "true",  "\"l\":\"",
};
/// The most edits one variant gets.
constexpr std::size_t kMaxEdits = 6;
constexpr std::size_t kMaxNesting = 20000;

}  // namespace

std::size_t Mutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : static_cast<std::size_t>(_random() % bound);
}

std::string Mutator::Mutate(std::string_view valid) {
    std::string text(valid);
    const std::size_t edits = 1 + Below(kMaxEdits);
    for (std::size_t i = 0; i < edits; ++i) {
        MutateOnce(text);
    }
    return text;
}

void Mutator::MutateOnce(std::string& text) {
    // Ranges from 0 to the length inclusive, so an insert can also append; with 5 characters,
    // position 5 wraps to 0 for the bit flip.
    const std::size_t at = Below(text.size() + 1);
    switch (Below(8)) {
        case 0:  // flip a bit
            if (!text.empty()) {
                text[at % text.size()] = static_cast<char>(text[at % text.size()] ^ (1 << Below(8)));
            }
            break;
        case 1:  // a random byte
            text.insert(at, 1, static_cast<char>(Below(256)));
            break;
        case 2:  // cut a span
            text.erase(at, Below(text.size() - at + 1));
            break;
        case 3:  // double a span
            text.insert(at, text.substr(at, Below(64)));
            break;
        case 4:  // truncate
            text.resize(at);
            break;
        case 5:  // deep nesting
            text.insert(at, std::string(1 + Below(kMaxNesting), Below(2) == 0 ? '[' : '{'));
            break;
        case 6:  // replace a digit run with a hostile number
            text.insert(at, kTokens[1 + Below(6)]);
            break;
        default:
            text.insert(at, kTokens[Below(kTokens.size())]);
            break;
    }
}

}  // namespace tj::fuzz
