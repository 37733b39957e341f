/*
 * Computes bottle positions and camera size from plain numbers, without touching the scene. Both
 * layouts first find the camera size that fits the rows and columns, then place bottles row by row
 * from the top, left to right. The banner helper supplies the heights behind the ratio that shifts
 * the rows vertically.
 */
#include "board/layout/board_layout.h"

#include <algorithm>
#include <cmath>

namespace tj {

namespace {

constexpr float kReferenceBannerHeight = 250;
constexpr float kLargeBannerReference = 275;
constexpr float kBannerOffset = 20;
constexpr float kMinimumBannerHeight = 200;
constexpr float kBannerMargin = 0.15f;
constexpr int kTwoRowsFrom = 6;
constexpr int kExtraColumnAbove = 14;

}  // namespace

int RowLength(int bottles, int maxBottlesPerRow) {
    if (bottles < kTwoRowsFrom) {
        return bottles;
    }
    // The cap applies before rounding up and before the extra column, so a row can be one longer
    // than the cap. With a cap of 7, 13 bottles give 6.5 and so 7, while 15 give 7.5, capped to 7,
    // plus one: 8.
    const float half =
        std::clamp(static_cast<float>(bottles) / 2, 0.0f, static_cast<float>(maxBottlesPerRow));
    int length = static_cast<int>(std::ceil(half));
    if (bottles > kExtraColumnAbove) {
        ++length;
    }
    return length;
}

BoardLayout AutomaticLayout(int bottles, const BoardLayoutSettings& settings, const BoardMetrics& metrics) {
    BoardLayout layout;
    if (bottles <= 0) {
        return layout;
    }
    const int n = bottles;
    const int p = RowLength(n, settings.maxBottlesPerRow);
    const int rows = n < kTwoRowsFrom ? 1 : 2;
    layout.rows = rows;
    layout.maxBottlesPerRow = p;
    // An odd count leaves the second row one short: 7 bottles give 4 and 3.
    layout.bottlesPerRow = {p, n % 2 == 1 ? p - 1 : p};

    const float top = rows == 1 ? settings.singleRowExtraTopPadding : settings.extraTopPadding;
    const float down =
        rows == 1 ? settings.singleRowDownPercent : settings.downPercent + metrics.extraDownSpace;
    const float sx = metrics.spacePercentX;
    const float sy = settings.spacePercentY;
    const float w = metrics.bottleSize.x;
    const float h = metrics.bottleSize.y;
    const float a = metrics.aspect;

    // An orthographic size is half the visible height, so both fits are halved; the width is first
    // turned into a height by the aspect. With the default settings and metrics, 7 bottles need 3
    // * 3.1 / 2 = 4.65 for height and 1.78 * 4.5 / 2 = 4 for width, so height decides.
    const float heightFit = (metrics.verticalUiSpace + h * (top + static_cast<float>(rows) + sy)) / 2;
    const float widthFit = a * (w * static_cast<float>(p) + sx * w * static_cast<float>(p + 1)) / 2;
    layout.orthographicSize = std::max(heightFit, widthFit);
    layout.heightDecides = heightFit > widthFit;

    // A cap of 0 with 6 to 14 bottles gives empty rows: the result carries a camera size but no
    // positions.
    if (p <= 0) {
        return layout;
    }
    layout.positions.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < rows; ++r) {
        // With the defaults, two rows lie at 0.3 + 1.5 + 0.15 = 1.95 and, one step of 3.3 lower,
        // at -1.35. The banner ratio scales the first row's height, not the step.
        const float y =
            metrics.bannerRatio * (down * top * h + h * static_cast<float>(rows - 1) / 2 + h * sy / 2) -
            static_cast<float>(r) * h * (1 + sy);
        const int inRow = std::min(n - r * p, p);
        for (int c = 0; c < p && r * p + c < n; ++c) {
            float x = 0;
            if (layout.heightDecides) {
                const float visibleWidth = 2 * heightFit / a;
                const float slot = visibleWidth / static_cast<float>(p);
                // The shorter row starts half a slot further in, which centres it: with 4 slots,
                // its 3 bottles sit at -1, 0 and 1 slots from the middle.
                const bool shorterRow = r == 1 && n % 2 == 1;
                x = slot * (static_cast<float>(c) + (shorterRow ? 1.0f : 0.5f)) - visibleWidth / 2;
            } else {
                x = (static_cast<float>(c) - static_cast<float>(inRow - 1) / 2) * w * (1 + sx);
            }
            layout.positions.emplace_back(x, y);
        }
    }
    return layout;
}

std::optional<BoardLayout> CustomGridLayout(int rows, int columns, int poolSize, const BoardMetrics& metrics,
                                            float spacePercentY) {
    const int count = rows * columns;
    // Zero rows or columns pass this test and give a layout without positions.
    if (rows < 0 || columns < 0 || count > poolSize) {
        return std::nullopt;
    }
    BoardLayout layout;
    layout.rows = rows;
    layout.maxBottlesPerRow = columns;
    const float sx = metrics.spacePercentX;
    const float sy = spacePercentY;
    const float w = metrics.bottleSize.x;
    const float h = metrics.bottleSize.y;
    layout.orthographicSize =
        std::max((metrics.verticalUiSpace + (static_cast<float>(rows) + 0.5f) * h + h * sy) / 2,
                 w * static_cast<float>(columns + 1) * metrics.aspect / 2);
    if (columns <= 0) {
        return layout;
    }
    for (int r = 0; r < rows; ++r) {
        const float y =
            metrics.bannerRatio * (static_cast<float>(rows - 1) / 2 * h + h * sy / static_cast<float>(rows)) -
            static_cast<float>(r) * h * (1 + sy);
        const int inRow = std::min(count - r * columns, columns);
        for (int c = 0; c < columns && r * columns + c < count; ++c) {
            layout.positions.emplace_back(
                (static_cast<float>(c) - static_cast<float>(inRow - 1) / 2) * w * (1 + sx), y);
        }
    }
    return layout;
}

BannerHeights AdjustBannerHeight(float reportedHeight) {
    BannerHeights heights;
    heights.bannerHeight = reportedHeight + kBannerMargin * reportedHeight;
    // Taken before the offset is added: a reported 170 gives a maximum of 195.5 but a banner
    // height of 215.5.
    heights.maxBannerHeight = heights.bannerHeight;
    heights.bannerHeight += kBannerOffset;
    // Below 250 the height is its own reference, so the ratio is 1; from 250 up it is measured
    // against 275. A reported 250 becomes 307.5, a ratio of about 1.12.
    heights.defaultBannerHeight =
        heights.bannerHeight < kReferenceBannerHeight ? heights.bannerHeight : kLargeBannerReference;
    if (heights.bannerHeight < kMinimumBannerHeight) {
        heights.maxBannerHeight = kMinimumBannerHeight;
        heights.defaultBannerHeight = kMinimumBannerHeight;
        heights.bannerHeight = kMinimumBannerHeight;
    }
    return heights;
}

}  // namespace tj
