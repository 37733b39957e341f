#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tj {

/// A stretch of text with one look, or one inline sprite.
struct TextRun {
    std::string text;    // UTF-8; empty for a sprite
    std::string sprite;  // the sprite's name when this run is an inline sprite
    std::optional<Color> color;
    std::optional<float> size;  // units; from <size=N>, or the label's size times N% for <size=N%>
    bool bold = false;

    [[nodiscard]] bool IsSprite() const { return !sprite.empty(); }
    bool operator==(const TextRun&) const = default;
};

/// Splits rich text into runs. Tags: `<color=#RRGGBB>` or `<color=#RRGGBBAA>` ... `</color>`, `<b>` ...
/// `</b>`, `<size=N>` or `<size=N%>` ... `</size>` (they nest), and `<sprite name="...">` (also
/// `<sprite name=...>`), an inline sprite. Closing tags end the innermost open tag of their kind. Anything
/// else in angle brackets, and a tag with a bad value, stays as text. `baseSize` resolves percentages.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);
/// The whole text as one plain run (rich text switched off).
[[nodiscard]] std::vector<TextRun> PlainRuns(std::string_view text);

/// Characters as a player counts them: code points, a sprite counting one.
[[nodiscard]] int CountCharacters(const std::vector<TextRun>& runs);
/// Code points of a UTF-8 text.
[[nodiscard]] int CountCodePoints(std::string_view text);
/// The first `count` code points of a UTF-8 text.
[[nodiscard]] std::string_view FirstCodePoints(std::string_view text, int count);
/// Decodes a UTF-8 text; broken sequences become U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

}  // namespace tj
