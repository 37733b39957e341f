/*
 * Turns the recorded start of each ready system into a table of times and then into an SVG
 * picture. CollectLoadTimes reads the systems from the world's assets and orders them by start.
 * LoadTimesChart needs no world: it sets its time scale from the latest end, draws the tick lines
 * first and then one row per entry in the order given. The layout constants, the escaping, the
 * colours and the tick spacing serve that drawing alone.
 */
#include "framework/systems/load_times.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace tj {
namespace {

// Sizes are in SVG units. The bars get 1200 - 320 - 90 = 790 units of width, and the right margin
// leaves room for the millisecond label after a bar that reaches the end of the axis.
constexpr double kWidth = 1200;
constexpr double kLabelWidth = 320;
constexpr double kRowHeight = 30;
constexpr double kTop = 60;
constexpr double kBottom = 40;
constexpr double kRight = 90;

// Makes a system name fit to stand inside SVG text. Each source character is looked at once, so
// the ampersands this adds are not escaped again: "A&B" becomes "A&amp;B".
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

const char* BarColour(const SystemLoadTime& time) {
    // The error is tested first, so a system that was both forced and failed shows red rather than
    // amber.
    if (time.status == SystemInitializationStatus::Error) {
        return "#E8333F";
    }
    return time.forced ? "#FF8A1F" : "#14974A";
}

/// A step of the time axis that gives about eight ticks: 1, 2 or 5 times a power of ten.
double TickStep(double span) {
    // The span must be above zero, since the logarithm of zero has no finite value. A span of 20
    // gives rough 2.5 and power 1; 1 and 2 are too small, so the step is 5.
    const double rough = span / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when rough lies above 5 times the power: a span of 48 gives rough 6 and power 1, so
    // the step is 10.
    return 10 * power;
}

}  // namespace

std::vector<SystemLoadTime> CollectLoadTimes(World& world) {
    std::vector<SystemLoadTime> times;
    for (auto* system : world.Assets().All<QuorvelSystem>()) {
        // A system that is not ready has no valid end time yet, so it gets no row.
        if (!system->Initialized()) {
            continue;
        }
        times.push_back({system->Name(), system->InitStartTime(),
                         system->InitStartTime() + system->InitializationTime(),
                         system->InitializationStatus(), system->WasForceInit()});
    }
    // Stable, so systems that began at the same moment keep the order in which the assets listed
    // them.
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
    return times;
}

// An empty list still gives a complete picture: the heading, a one-second axis and no bars. Start
// and end times are measured from the zero of the loading clock, not from the first system's
// start, so a late first start shows as a gap on the left.
std::string LoadTimesChart(std::span<const SystemLoadTime> times) {
    double end = 0;
    for (const auto& time : times) {
        end = std::max(end, time.endTime);
    }
    // A start-up where everything was ready at once still gets an axis to draw on.
    const double span = end > 0 ? end : 1;
    const double plot = kWidth - kLabelWidth - kRight;
    const double height = kTop + kRowHeight * static_cast<double>(times.size()) + kBottom;
    // Maps seconds to a horizontal position. With a span of 10 s, 5 s lands at 320 + 790 * 5 / 10
    // = 715.
    auto x = [&](double seconds) { return kLabelWidth + plot * seconds / span; };

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif" font-size="14">)"
        "\n"
        R"(<rect width="{0}" height="{1}" fill="#1B1640"/>)"
        "\n"
        R"(<text x="16" y="30" fill="#FFFFFF" font-size="18">Start-up: {2} systems ready in {3:.3f} s</text>)"
        "\n",
        kWidth, height, times.size(), end);
    const double step = TickStep(span);
    // The extra half step keeps the last tick when repeated addition lands slightly above the
    // span. It also lets a tick fall just past the end: a span of 48 with step 10 still draws 50,
    // because 50 is below 53.
    for (double tick = 0; tick <= span + step / 2; tick += step) {
        svg += fmt::format(R"(<line x1="{0:.1f}" y1="{1}" x2="{0:.1f}" y2="{2}" stroke="#3A3370"/>)"
                           R"(<text x="{0:.1f}" y="{3}" fill="#B7A6E8" text-anchor="middle">{4:g} s</text>)"
                           "\n",
                           x(tick), kTop - 6, height - kBottom, height - kBottom + 20, tick);
    }
    double y = kTop;
    for (const auto& time : times) {
        const double left = x(time.startTime);
        // A system that was ready at once would have a bar of no width, so a bar is at least 2
        // units wide. The label beside it still gives the true duration.
        const double width = std::max(2.0, x(time.endTime) - left);
        svg += fmt::format(
            R"(<text x="{0}" y="{1:.1f}" fill="#FFFFFF" text-anchor="end">{2}</text>)"
            R"(<rect x="{3:.1f}" y="{4:.1f}" width="{5:.1f}" height="{6:.1f}" rx="4" fill="{7}"/>)"
            R"(<text x="{8:.1f}" y="{1:.1f}" fill="#FFFFFF">{9:.0f} ms</text>)"
            "\n",
            kLabelWidth - 10, y + kRowHeight * 0.65, Escaped(time.name), left, y + 4, width, kRowHeight - 8,
            BarColour(time), left + width + 6, (time.endTime - time.startTime) * 1000);
        y += kRowHeight;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace tj
