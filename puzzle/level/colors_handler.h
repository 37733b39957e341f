#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/asset.h"

namespace tj {

/// The palette of the board: colour code k (1 to 12) is entry k - 1, code 0 an empty place, and the
/// hidden-ball mark (-1) shows the hidden colour. The rules work in codes; the views and the saved forms turn
/// them into colours and back here. The empty colour and the hidden colour match no entry, so both read as 0.
class ColorsHandler final : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] std::span<const Color> AvailableColors() const { return _availableColors; }
    [[nodiscard]] Color HiddenColor() const { return _hiddenColor; }

    /// 1 + the index of the first entry identical to `color` (each channel within 0.01), or 0.
    [[nodiscard]] int GetColorIndex(Color color) const;
    /// The colour a code shows: a palette entry, the hidden colour for -1, fully clear for 0 and unknown
    /// codes.
    [[nodiscard]] Color ColorOf(int code) const;

    /// For tests and code-built boards.
    void SetColors(std::vector<Color> colors, Color hidden) {
        _availableColors = std::move(colors);
        _hiddenColor = hidden;
    }

private:
    std::vector<Color> _availableColors;
    Color _hiddenColor = Color::Rgb(0x4B4A73);
};

}  // namespace tj
