/*
 * Reads a pattern by cutting the text at whitespace, dropping the bar marks and giving each token
 * left one step of the grid. Parsing and measuring share this tokenizer, so note positions and the
 * pattern's length count steps alike.
 */
#include "tools/soundgen/pattern.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace tj::soundgen {
namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t\n", position);
        if (begin == std::string_view::npos) {
            break;
        }
        // A last token with no space after it finds npos, the largest size, which the minimum
        // turns into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t\n", begin), text.size());
        const std::string_view token = text.substr(begin, end - begin);
        if (token != "|") {
            tokens.push_back(token);
        }
        position = end;
    }
    return tokens;
}

std::vector<int> KeySteps(std::string_view token) {
    std::vector<int> steps;
    std::size_t position = 0;
    while (true) {
        const std::size_t end = std::min(token.find('+', position), token.size());
        const std::string_view number = token.substr(position, end - position);
        int value = 0;
        const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars stops at the first character it cannot use, so the whole piece must be
        // consumed: "-2+-1" yields -2 and -1, while "7x" and "5+" throw.
        if (number.empty() || error != std::errc{} || last != number.data() + number.size()) {
            throw std::invalid_argument("bad note \"" + std::string(token) + "\" in a pattern");
        }
        steps.push_back(value);
        if (end == token.size()) {
            return steps;
        }
        position = end + 1;
    }
}

}  // namespace

std::vector<PatternNote> ParsePattern(std::string_view text) {
    std::vector<PatternNote> notes;
    bool sounding = false;
    int step = 0;
    for (const std::string_view token : Tokens(text)) {
        // After silence, or before the first note, a hold lengthens nothing but still takes its
        // step: "7 - . -" is one note of length 2 in a pattern of 4.
        if (token == "-") {
            if (sounding) {
                ++notes.back().length;
            }
        } else if (token == ".") {
            sounding = false;
        } else {
            notes.push_back(PatternNote{.step = step, .length = 1, .keySteps = KeySteps(token)});
            sounding = true;
        }
        ++step;
    }
    return notes;
}

int PatternLength(std::string_view text) {
    return static_cast<int>(Tokens(text).size());
}

}  // namespace tj::soundgen
