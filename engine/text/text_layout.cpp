/*
 * Breaks styled runs into positioned lines and searches for the largest font size at which they
 * fit a box. Tokenize cuts the runs into measured words, spaces and breaks, Place puts them on the
 * open line, FinishLine trims and stores that line, and Stack sets the tops once the heights are
 * known. The open line, the pen position `_x` and the `_wrapped` flag are shared by these steps
 * and reset by FinishLine. FitTextSize runs the whole layout again for each size it tries.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace tj {
namespace {

// Slack in units for the fit checks, so rounding in summed widths does not push out something that
// fits exactly.
constexpr float kFitTolerance = 0.01f;

/// A stretch between break opportunities: a word (possibly of several runs), a run of spaces, a sprite
/// or a line break.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::vector<TextPiece> pieces;
    float width = 0;
};

// Keeps references to its inputs, so they must outlive it, and is good for one Run, which moves
// the layout out.
class Breaker {
public:
    Breaker(const std::vector<TextRun>& runs, const TextMeasure& measure, const TextLayoutOptions& options)
        : _runs(runs), _measure(measure), _options(options) {}

    TextLayout Run() {
        Tokenize();
        for (auto& token : _tokens) {
            Place(token);
        }
        // A text that ends with a line break has no empty line after it.
        if (!_line.pieces.empty()) {
            FinishLine();
        }
        Stack();
        return std::move(_layout);
    }

private:
    // Sizes set in the runs scale along with the base size: written for a nominal 60 and laid out
    // at 30, a run of 40 comes out at 20.
    [[nodiscard]] float SizeOf(const TextRun& run) const {
        if (!run.size) {
            return _options.size;
        }
        const float nominal = _options.nominalSize > 0 ? _options.nominalSize : _options.size;
        return *run.size * _options.size / nominal;
    }

    [[nodiscard]] float Measure(const TextPiece& piece) const {
        const TextRun& run = _runs[piece.run];
        if (run.IsSprite()) {
            return _options.spriteWidth ? _options.spriteWidth(run.sprite, piece.size) : piece.size;
        }
        return _measure.Width(piece.text, piece.size, run.bold);
    }

    // A word stays open across runs until a space, a break or the end of the text, so a style
    // change inside a word offers no place to wrap. `character` counts spaces, breaks and sprites
    // too, which makes firstCharacter an index into the whole text.
    void Tokenize() {
        int character = 0;
        Token word;
        auto flushWord = [&] {
            if (!word.pieces.empty()) {
                _tokens.push_back(std::move(word));
            }
            // A fresh token is needed after the move, because the old width would otherwise carry
            // over into the next word.
            word = Token{};
        };
        for (int index = 0; index < static_cast<int>(_runs.size()); ++index) {
            const TextRun& run = _runs[index];
            const float size = SizeOf(run);
            // A sprite joins the open word, so text touching it wraps together with it.
            if (run.IsSprite()) {
                TextPiece piece{index, "", 0, 0, size, character, 1, false};
                piece.width = Measure(piece);
                word.width += piece.width;
                word.pieces.push_back(std::move(piece));
                ++character;
                continue;
            }
            // Split the run's text at spaces and line breaks.
            std::size_t at = 0;
            const std::string& text = run.text;
            while (at < text.size()) {
                const char c = text[at];
                if (c == '\n') {
                    flushWord();
                    _tokens.push_back(Token{
                        Token::Kind::Break, {TextPiece{index, "", 0, 0, size, character, 1, false}}, 0});
                    ++character;
                    ++at;
                    continue;
                }
                const bool space = c == ' ';
                std::size_t end = at;
                // Takes the longest stretch of just spaces or just other characters, so "a  bc"
                // gives "a", two spaces and "bc". Comparing bytes is enough, since a space or line
                // break byte does not occur inside a longer UTF-8 sequence.
                while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) {
                    ++end;
                }
                TextPiece piece{index, text.substr(at, end - at), 0, 0, size, character, 0, space};
                piece.characterCount = CountCodePoints(piece.text);
                character += piece.characterCount;
                piece.width = Measure(piece);
                if (space) {
                    flushWord();
                    _tokens.push_back(Token{Token::Kind::Space, {piece}, piece.width});
                } else {
                    word.width += piece.width;
                    word.pieces.push_back(std::move(piece));
                }
                at = end;
            }
        }
        flushWord();
        _layout.characters = character;
    }

    [[nodiscard]] bool Wraps() const { return _options.wrap && _options.maxWidth > 0; }

    void Place(Token& token) {
        switch (token.kind) {
            case Token::Kind::Break:
                // The break's own size counts for the line, so an empty line between two breaks
                // still gets a height, that of the run holding the break.
                _line.height = std::max(_line.height, _measure.LineHeight(token.pieces.front().size));
                _line.ascent = std::max(_line.ascent, _measure.Ascent(token.pieces.front().size));
                FinishLine();
                return;
            // Spaces are added without a width check, because FinishLine drops the ones that end a
            // line. Those that open the text or follow a written break stay as an indent.
            case Token::Kind::Space:
                if (_wrapped && _line.pieces.empty()) {
                    return;  // a wrapped line does not start with the spaces it wrapped at
                }
                Add(token.pieces.front());
                return;
            case Token::Kind::Word:
                break;
        }
        // With a width of 100 and the pen at 70, a word of 40 would reach 110 and moves down.
        // HasWord prevents a blank line when nothing but spaces stands before the word.
        if (Wraps() && _x + token.width > _options.maxWidth + kFitTolerance && HasWord()) {
            FinishLine();
            // Set after FinishLine, which clears the flag; the other way round the spaces after
            // the wrap would not be skipped.
            _wrapped = true;
        }
        // Tested after the wrap, so an overlong word that follows another one starts on a line of
        // its own.
        if (Wraps() && token.width > _options.maxWidth + kFitTolerance) {
            SplitWord(token);
            return;
        }
        for (auto& piece : token.pieces) {
            Add(piece);
        }
    }

    /// Places a word too long for a line, breaking it between characters.
    void SplitWord(Token& token) {
        for (auto& piece : token.pieces) {
            // A sprite cannot be cut, so it moves to the next line whole.
            if (_runs[piece.run].IsSprite() || piece.text.empty()) {
                if (_x + piece.width > _options.maxWidth + kFitTolerance && HasWord()) {
                    FinishLine();
                }
                Add(piece);
                continue;
            }
            std::string_view rest = piece.text;
            int first = piece.firstCharacter;
            while (!rest.empty()) {
                const int total = CountCodePoints(rest);
                int fit = 0;
                // Measures growing prefixes as a whole, since a text need not be as wide as the
                // sum of its characters. From the left edge with a width of 100 and prefixes of
                // 30, 60, 90 and 120, `fit` ends at 3.
                for (int count = 1; count <= total; ++count) {
                    TextPiece trial = piece;
                    trial.text = std::string(FirstCodePoints(rest, count));
                    if (_x + Measure(trial) > _options.maxWidth + kFitTolerance) {
                        break;
                    }
                    fit = count;
                }
                // Not one character fits beside what is already there, so the same text is tried
                // again on an empty line. HasWord is false then, so this happens once.
                if (fit == 0 && HasWord()) {
                    FinishLine();
                    continue;
                }
                // On a line without a word at least one character is placed even when it is too
                // wide; otherwise `rest` would not shrink and the loop would not end.
                fit = std::max(fit, 1);
                TextPiece part = piece;
                part.text = std::string(FirstCodePoints(rest, fit));
                part.firstCharacter = first;
                part.characterCount = fit;
                part.width = Measure(part);
                Add(part);
                rest.remove_prefix(part.text.size());
                first += fit;
                // The last part leaves its line open, so the next piece or word can follow it
                // there.
                if (!rest.empty()) {
                    FinishLine();
                }
            }
        }
    }

    [[nodiscard]] bool HasWord() const {
        return std::any_of(_line.pieces.begin(), _line.pieces.end(),
                           [](const TextPiece& p) { return !p.space; });
    }

    void Add(const TextPiece& piece) {
        TextPiece placed = piece;
        placed.x = _x;
        _x += placed.width;
        _line.height = std::max(_line.height, _measure.LineHeight(placed.size));
        _line.ascent = std::max(_line.ascent, _measure.Ascent(placed.size));
        _line.pieces.push_back(std::move(placed));
    }

    void FinishLine() {
        // Trimming comes before the width and the reversal, so trailing spaces neither widen the
        // line nor leave a gap at the left of a right-to-left one.
        while (!_line.pieces.empty() && _line.pieces.back().space) {
            _line.pieces.pop_back();
        }
        _line.width = 0;
        for (const auto& piece : _line.pieces) {
            _line.width = std::max(_line.width, piece.x + piece.width);
        }
        if (_line.height == 0) {
            _line.height = _measure.LineHeight(_options.size);
            _line.ascent = _measure.Ascent(_options.size);
        }
        // Hands out positions again from the right edge: widths 30, 10 and 20 on a line of 60 get
        // x of 30, 20 and 0. Reversing then puts the pieces back in order of rising x.
        if (_options.rightToLeft) {
            float x = _line.width;
            for (auto& piece : _line.pieces) {
                x -= piece.width;
                piece.x = x;
            }
            std::reverse(_line.pieces.begin(), _line.pieces.end());
        }
        _layout.lines.push_back(std::move(_line));
        _line = TextLine{};
        _x = 0;
        _wrapped = false;
    }

    void Stack() {
        float top = 0;
        float widest = 0;
        for (auto& line : _layout.lines) {
            line.top = top;
            top += line.height;
            widest = std::max(widest, line.width);
        }
        _layout.size = {widest, top};
    }

    const std::vector<TextRun>& _runs;
    const TextMeasure& _measure;
    const TextLayoutOptions& _options;
    std::vector<Token> _tokens;
    TextLayout _layout;
    TextLine _line;
    float _x = 0;
    bool _wrapped = false;
};

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure,
                      const TextLayoutOptions& options) {
    return Breaker(runs, measure, options).Run();
}

float FitTextSize(const std::vector<TextRun>& runs, const TextMeasure& measure, TextLayoutOptions options,
                  glm::vec2 box, float minSize, float maxSize) {
    // Fixes the nominal size before the search changes `size`. Left at zero, it would follow each
    // trial size, and sizes set in the runs would not shrink with the rest.
    if (options.nominalSize <= 0) {
        options.nominalSize = options.size;
    }
    auto fits = [&](float size) {
        options.size = size;
        const TextLayout layout = LayoutText(runs, measure, options);
        return layout.size.x <= box.x + kFitTolerance && layout.size.y <= box.y + kFitTolerance;
    };
    // Also settles an empty range: when maxSize is not above minSize, minSize is returned without
    // a layout.
    if (maxSize <= minSize || fits(maxSize)) {
        return std::max(minSize, maxSize);
    }
    // Sizes to a tenth of a unit: the largest that fits.
    int low = static_cast<int>(std::ceil(minSize * 10));
    int high = static_cast<int>(std::floor(maxSize * 10));
    if (!fits(static_cast<float>(low) / 10)) {
        return minSize;
    }
    // `low` is a size known to fit. The search relies on sizes above a failing one failing too.
    while (low < high) {
        // Rounds up so the range shrinks: with 20 and 21 it tries 21, while rounding down would
        // try 20 over and over.
        const int middle = (low + high + 1) / 2;
        if (fits(static_cast<float>(middle) / 10)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low) / 10;
}

}  // namespace tj
