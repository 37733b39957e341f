#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/text/text_layout.h"

namespace tj {

/// The game's font faces, opened on demand at the pixel sizes asked for: Quicksand Bold first, then the
/// Noto faces for the scripts it lacks. Each stretch of text goes to the first face that has all its
/// characters; Arabic goes through the shaper right to left so letters join. One library serves the whole
/// process (fonts are read-only), used from the main thread.
class FontLibrary final : public TextMeasure {
public:
    static constexpr const char* kMainFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    /// The library with the game's faces. Throws std::runtime_error when the main face cannot be opened.
    static FontLibrary& Shared();

    explicit FontLibrary(std::vector<std::filesystem::path> faces);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // TextMeasure, in units at `scale` pixels per unit (measured at the real pixel size).
    [[nodiscard]] float Width(std::string_view text, float size, bool bold) const override;
    [[nodiscard]] float LineHeight(float size) const override;
    [[nodiscard]] float Ascent(float size) const override;
    void SetMeasureScale(float pixelsPerUnit) { _scale = pixelsPerUnit; }
    [[nodiscard]] float MeasureScale() const { return _scale; }

    /// One line of text in pixels: straight-alpha pixels of its colour, and where its baseline lies.
    struct Rendered {
        Bitmap bitmap;
        int baseline = 0;  // pixels from the bitmap's top to the baseline
    };
    /// Renders one line of text at a pixel size. With `outlinePixels` > 0 only an outline that thick is
    /// drawn, and the bitmap grows by that much on every side.
    [[nodiscard]] Rendered Render(std::string_view text, int pixelSize, bool bold, Color color,
                                  int outlinePixels) const;
    /// The pixel size text of `size` units gets at the measure scale.
    [[nodiscard]] int PixelSize(float size) const;
    /// Whether some face has a glyph for the character.
    [[nodiscard]] bool Covers(char32_t character) const;
    /// Pixels from the top of a line of the main face to its baseline.
    [[nodiscard]] int AscentPixels(int pixelSize) const;

private:
    struct State;
    std::unique_ptr<State> _state;
    float _scale = 1;
};

}  // namespace tj
