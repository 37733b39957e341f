#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace tj {

/// The board's spacing rules, in bottle widths and heights. The defaults are the layout's own; the scene
/// tunes them to the gameplay screen.
struct BoardLayoutSettings {
    int maxBottlesPerRow = 7;    // cap on half the bottle count when the row length is computed
    float spacePercentX = 0.1f;  // gap between bottles, in bottle widths
    float spacePercentY = 0.1f;  // gap between rows, in bottle heights
    float singleRowExtraTopPadding = 0.5f;
    float extraTopPadding = 1;
    float singleRowDownPercent = -0.5f;
    float downPercent = 0.1f;
};

/// What the layout measures of the screen and the bottle at the moment it runs, in world units.
struct BoardMetrics {
    glm::vec2 bottleSize{1, 3};     // the bottle outline's bounds
    float aspect = 1920.0f / 1080;  // screen height over screen width
    float verticalUiSpace = 0;      // world height taken by the bars, the banner and the safe-area insets
    float bannerRatio = 1;          // banner height over its reference height
    float spacePercentX = 0.1f;     // the horizontal gap in use (it may depend on the level)
    float extraDownSpace = 0;       // more room below a two-row board, in bottle heights
};

/// Where the bottles go and how large the camera shows them. Positions are world points of bottle centres,
/// in board order; the camera stays where it is, the board centred on world x = 0.
struct BoardLayout {
    int rows = 0;
    int maxBottlesPerRow = 0;
    std::array<int, 2> bottlesPerRow{0, 0};
    float orthographicSize = 0;
    /// The height fit won: bottles spread over the whole visible width.
    bool heightDecides = false;
    std::vector<glm::vec2> positions;
};

/// Bottles in a full row: all of them up to five, else half of them (capped, rounded up), one more past 14.
[[nodiscard]] int RowLength(int bottles, int maxBottlesPerRow);

/// The automatic layout of `bottles` bottles in one row (fewer than six) or two.
[[nodiscard]] BoardLayout AutomaticLayout(int bottles, const BoardLayoutSettings& settings,
                                          const BoardMetrics& metrics);

/// The developer tools' fixed grid of rows x columns; none when the grid holds more bottles than the pool.
[[nodiscard]] std::optional<BoardLayout> CustomGridLayout(int rows, int columns, int poolSize,
                                                          const BoardMetrics& metrics, float spacePercentY);

/// The banner heights the layout works with, from the height the banner reports (canvas units): the
/// reported height plus 15 % and an offset, never below 200, and the reference it is measured against.
struct BannerHeights {
    float bannerHeight = 0;
    float defaultBannerHeight = 0;
    float maxBannerHeight = 0;
    [[nodiscard]] float Ratio() const { return bannerHeight / defaultBannerHeight; }
};
[[nodiscard]] BannerHeights AdjustBannerHeight(float reportedHeight);

}  // namespace tj
