#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"

namespace tj {

/// Measures text for the layout: the size in units of a piece at a font size, and the font's vertical
/// metrics. The font library implements it; tests may use a fixed-width one.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// Width of `text` (one line, no breaks) in units.
    [[nodiscard]] virtual float Width(std::string_view text, float size, bool bold) const = 0;
    /// Distance from one line's baseline to the next, and from the baseline to the top, in units.
    [[nodiscard]] virtual float LineHeight(float size) const = 0;
    [[nodiscard]] virtual float Ascent(float size) const = 0;
};

/// One piece of a laid-out line: a word, a run of spaces, or an inline sprite.
struct TextPiece {
    int run = 0;       // index in the runs
    std::string text;  // empty for a sprite
    float x = 0;       // left edge from the line's left, units
    float width = 0;
    float size = 0;          // font size
    int firstCharacter = 0;  // index of its first character in the whole text
    int characterCount = 0;
    bool space = false;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;   // without trailing spaces
    float height = 0;  // line height (the largest size on it)
    float ascent = 0;
    float top = 0;  // from the top of the text block, units (grows downwards)
};

struct TextLayout {
    std::vector<TextLine> lines;
    glm::vec2 size{0, 0};  // the widest line and the block's height
    int characters = 0;
};

struct TextLayoutOptions {
    float size = 60;        // the base font size, units
    float nominalSize = 0;  // the size the runs' own sizes were written for (0: `size`); they scale along
    float maxWidth = 0;     // wrap width, units (<= 0 or without `wrap`: no wrapping)
    bool wrap = true;
    bool rightToLeft = false;  // pieces of each line run from the right
    /// The width of an inline sprite drawn `size` units high (square when not given).
    std::function<float(const std::string& sprite, float size)> spriteWidth;
};

/// Breaks runs into lines: at spaces and explicit line breaks, greedily filling `maxWidth`; a word longer
/// than the width is split between characters. Runs that touch without a space stay on one line. With
/// `rightToLeft` the order of pieces within each line is reversed so the first word sits at the right.
[[nodiscard]] TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure,
                                    const TextLayoutOptions& options);

/// The largest size in [minSize, maxSize] (to a tenth of a unit) at which the runs fit `box`; minSize when
/// none does.
[[nodiscard]] float FitTextSize(const std::vector<TextRun>& runs, const TextMeasure& measure,
                                TextLayoutOptions options, glm::vec2 box, float minSize, float maxSize);

}  // namespace tj
