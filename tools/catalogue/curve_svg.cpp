/*
 * Draws the difficulty curve as one SVG string with two panels stacked: the early levels point by
 * point, and the repeating levels as running means. Each Panel maps levels, scores and colour
 * counts to picture coordinates, and Axes and Polyline turn those into markup. Points must come in
 * rising order of level, since the last one sets the range of the second panel and the first loop
 * stops at the first level past its own. SVG paints in document order, so later pieces lie on top.
 */
#include "tools/catalogue/curve_svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tj::catalogue {

namespace {

constexpr double kWidth = 1000.0;
constexpr double kPanelHeight = 260.0;
constexpr double kLeft = 60.0;
constexpr double kRight = 60.0;
constexpr double kTop = 40.0;
constexpr double kGap = 80.0;
// Levels between this and kRepeatStart appear in neither panel. The panel titles spell out 300 and
// 500 as text, so change them along with these constants.
constexpr int kFirstPanelLevels = 300;
constexpr int kRepeatStart = 500;
constexpr int kWindow = 50;

// Needs lastLevel above firstLevel and maxScore above zero, as both are divided by.
struct Panel {
    double top;
    int firstLevel;
    int lastLevel;
    double maxScore;
    // The level is a double, which keeps the division fractional. In the first panel level 1 lands
    // at 60 and level 300 at 940.
    [[nodiscard]] double X(double level) const {
        return kLeft + (level - firstLevel) / (lastLevel - firstLevel) * (kWidth - kLeft - kRight);
    }
    // SVG's y grows downwards, so the value is taken off the bottom edge. With top 40 and maxScore
    // 40, a score of 10 gives 40 + 260 - 65 = 235.
    [[nodiscard]] double Y(double score) const {
        return top + kPanelHeight - score / maxScore * kPanelHeight;
    }
    // Colours have a fixed scale of 0 to 12, whatever the scores are: 6 colours sit at half
    // height.
    [[nodiscard]] double YColors(double colors) const {
        return top + kPanelHeight - colors / 12.0 * kPanelHeight;
    }
};

std::string Axes(const Panel& panel, const std::string& title) {
    std::string svg;
    svg += fmt::format(R"(<text x="{}" y="{}" class="title">{}</text>)", kLeft, panel.top - 12, title);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" class="frame"/>)", kLeft, panel.top,
                       kWidth - kLeft - kRight, kPanelHeight);
    // Both scales share five heights. At maxScore 40 the left reads 0, 10, 20, 30, 40 and the
    // right 0, 3, 6, 9, 12.
    for (int step = 0; step <= 4; ++step) {
        const double score = panel.maxScore * step / 4.0;
        svg += fmt::format(R"(<text x="{}" y="{}" class="tick" text-anchor="end">{:.0f}</text>)", kLeft - 6,
                           panel.Y(score) + 4, score);
        svg += fmt::format(R"(<text x="{}" y="{}" class="tick colors">{}</text>)", kWidth - kRight + 6,
                           panel.YColors(12.0 * step / 4.0) + 4, 3 * step);
    }
    const int span = panel.lastLevel - panel.firstLevel;
    const int every = span > 1000 ? 500 : 50;
    // Rounds the first level up to a multiple of the spacing, so labels are round numbers: from
    // level 1 in steps of 50 the first is 50, and from 500 it is 500 itself.
    for (int level = (panel.firstLevel + every - 1) / every * every; level <= panel.lastLevel;
         level += every) {
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" class="tick" text-anchor="middle">{}</text>)",
                           panel.X(level), panel.top + kPanelHeight + 16, level);
    }
    return svg;
}

std::string Polyline(const std::vector<std::pair<double, double>>& points, const std::string& kind) {
    std::string path;
    for (const auto& [x, y] : points) {
        path += fmt::format("{:.1f},{:.1f} ", x, y);
    }
    return fmt::format(R"(<polyline points="{}" class="{}"/>)", path, kind);
}

}  // namespace

std::string CurveSvg(const std::vector<CurvePoint>& points) {
    double maxScore = 10.0;
    for (const CurvePoint& point : points) {
        maxScore = std::max(maxScore, point.Score);
    }
    // Rounds up to a multiple of 20, so 47 becomes 60. The floor of 10 above makes it at least 20,
    // even with no points or all scores at zero. Both panels share it, so their heights can be
    // compared.
    maxScore = std::ceil(maxScore / 20.0) * 20.0;
    const int last = points.empty() ? kRepeatStart + 1 : points.back().Level;
    const Panel first{kTop, 1, kFirstPanelLevels, maxScore};
    // The larger of the two keeps the panel at least one level wide when the points stop before
    // the repeat starts, so X never divides by zero.
    const Panel second{kTop + kPanelHeight + kGap, kRepeatStart, std::max(last, kRepeatStart + 1), maxScore};
    const double height = second.top + kPanelHeight + 60;

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", kWidth,
        height);
    // The colour tick labels share the colors class with the line, whose rule has no fill. The
    // two-class rule .tick.colors outranks it and gives the text its fill back.
    svg +=
        R"(<style>text{font-family:sans-serif;font-size:12px;fill:#333}.title{font-size:14px;font-weight:bold})"
        R"(.frame{fill:#fbfaf7;stroke:#bbb}.score{fill:none;stroke:#3b6fb6;stroke-width:1.2})"
        R"(.colors{fill:none;stroke:#d08a2c;stroke-width:1.5}.tick.colors{fill:#d08a2c;stroke:none})"
        R"(.hard{fill:#c0392b}.easy{fill:#27ae60}.hidden{fill:none;stroke:#7d3c98;stroke-width:1.2})"
        R"(.legend{font-size:12px}</style>)";
    svg += R"(<rect width="100%" height="100%" fill="white"/>)";

    svg += Axes(first, "Levels 1-300: difficulty score (blue, left) and colours (orange, right)");
    std::vector<std::pair<double, double>> scores;
    std::vector<std::pair<double, double>> colors;
    for (const CurvePoint& point : points) {
        if (point.Level > kFirstPanelLevels) {
            break;
        }
        scores.emplace_back(first.X(point.Level), first.Y(point.Score));
        colors.emplace_back(first.X(point.Level), first.YColors(point.Colors));
    }
    svg += Polyline(scores, "score") + Polyline(colors, "colors");
    // A second pass, so the marks lie over both lines. From level 4 on, 5 and 10 are hard, 6 and
    // 11 easy, and 7 gets no dot. The hidden ring is wider than a dot, so a level can show both.
    for (const CurvePoint& point : points) {
        if (point.Level > kFirstPanelLevels || point.Level < 4) {
            continue;
        }
        const char* kind = point.Level % 5 == 0 ? "hard" : (point.Level % 5 == 1 ? "easy" : nullptr);
        if (kind != nullptr) {
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="2.2" class="{}"/>)",
                               first.X(point.Level), first.Y(point.Score), kind);
        }
        if (point.Hidden) {
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" class="hidden"/>)",
                               first.X(point.Level), first.Y(point.Score));
        }
    }

    svg += Axes(second, fmt::format("Levels 500-{} (repeating for ever): running means over {} levels", last,
                                    kWindow));
    std::vector<std::pair<double, double>> meanScores;
    std::vector<std::pair<double, double>> meanColors;
    // Points into the caller's vector, which stays unchanged throughout.
    std::vector<const CurvePoint*> repeat;
    for (const CurvePoint& point : points) {
        if (point.Level >= kRepeatStart) {
            repeat.push_back(&point);
        }
    }
    // Windows overlap, starting every 10 entries and counting entries, not level numbers. 120
    // entries give starts 0 to 70, so eight means; fewer than 50 give none and the lines stay
    // empty. Adding on the left avoids an unsigned subtraction that would wrap for short lists.
    for (std::size_t i = 0; i + kWindow <= repeat.size(); i += 10) {
        double score = 0.0;
        double colorSum = 0.0;
        for (std::size_t k = i; k < i + kWindow; ++k) {
            score += repeat[k]->Score;
            colorSum += repeat[k]->Colors;
        }
        // The middle point of the window: a whole index, not a fraction.
        const double level = repeat[i + kWindow / 2]->Level;  // NOLINT(bugprone-integer-division)
        meanScores.emplace_back(second.X(level), second.Y(score / kWindow));
        meanColors.emplace_back(second.X(level), second.YColors(colorSum / kWindow));
    }
    svg += Polyline(meanScores, "score") + Polyline(meanColors, "colors");

    // Sits in the 60 units left under the second panel, below its level labels: at height 700 the
    // labels are at 656 and the legend at 678.
    const double legend = height - 22;
    svg += fmt::format(
        R"(<circle cx="{}" cy="{}" r="3" class="hard"/><text x="{}" y="{}" class="legend">hard level (every fifth)</text>)",
        kLeft + 4, legend - 4, kLeft + 12, legend);
    svg += fmt::format(
        R"(<circle cx="{}" cy="{}" r="3" class="easy"/><text x="{}" y="{}" class="legend">easy level (after a hard one)</text>)",
        kLeft + 184, legend - 4, kLeft + 192, legend);
    svg += fmt::format(
        R"(<circle cx="{}" cy="{}" r="4" class="hidden"/><text x="{}" y="{}" class="legend">hidden marks</text>)",
        kLeft + 384, legend - 4, kLeft + 392, legend);
    svg += fmt::format(
        R"(<text x="{}" y="{}" class="legend">score = 50 x careless-play stuck rate + moves of the solver's line</text>)",
        kLeft + 500, legend);
    return svg + "</svg>\n";
}

}  // namespace tj::catalogue
