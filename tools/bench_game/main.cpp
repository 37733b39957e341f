// Times the whole game as a player meets it, headless (no graphics driver): the launch to a home screen
// that takes taps, loading animation included, on the real clock; our own work per frame (world update and
// draw list) while a bot plays levels 1-60 by taps, on the boards and on the win screens and chests between
// them; the CPU the game takes on a still board and minimised, paced as the window's frame loop paces it;
// and the memory it holds at level 60 and after playing on to level 1000. Prints one line a figure:
//   <what>: <figure>
// TJ_BENCH_LEVELS sets the far level (default 1000); TJ_BENCH_LAUNCHES the launches timed (default 3).
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "tools/playtest/play_session.h"
#include "tools/playtest/playtest_state.h"

namespace tj::playtest {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60;
/// The extra wait of the window's frame loop while minimised.
constexpr double kMinimisedWait = 0.1;
constexpr int kMeasuredLevels = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

/// This process's memory in megabytes, as /proc tells it (`VmRSS` now, `VmHWM` at most).
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Wall seconds from making the game to a home screen whose Play a tap would reach, on the real clock.
double LaunchToHome() {
    ScratchFolder folder("bench-launch");
    const auto start = Clock::now();
    LaunchOptions launch;
    launch.dataDir = folder.Path();
    launch.seed = 1;
    Game game(Game::Options{launch, "/proc/self/exe", true, false});
    auto last = Clock::now();
    while (Since(start) < 60) {
        const auto frame = Clock::now();
        game.Step(std::chrono::duration<double>(frame - last).count());
        last = frame;
        if (FindReachableButton(game.GetWorld(), game.GetInput(), "Play") != nullptr) {
            return Since(start);
        }
        std::this_thread::sleep_until(frame + std::chrono::duration<double>(kFrameSeconds));
    }
    return -1;
}

/// CPU share of one core while the game runs `seconds` of frames paced as the window's loop paces them,
/// and how many of those frames changed and would be drawn. The drawing itself is the graphics driver's
/// (here a software renderer far slower than a real one), so it is counted, not timed.
std::pair<double, int> CpuShare(PlaySession& session, double seconds, bool minimised) {
    auto& game = session.Driver().GetGame();
    (void)game.GetWorld().TakeChanged();
    int changed = 0;
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    while (Since(start) < seconds) {
        const auto frame = Clock::now();
        game.Step(kFrameSeconds);
        game.GetApplication().GetGraphics().Build();
        changed += game.GetWorld().TakeChanged() ? 1 : 0;
        auto next = frame + std::chrono::duration<double>(kFrameSeconds + (minimised ? kMinimisedWait : 0));
        std::this_thread::sleep_until(next);
    }
    return {(CpuSeconds() - cpuBefore) / Since(start), changed};
}

int Bench(int farLevel, int launches) {
    std::vector<double> launchTimes;
    for (int i = 0; i < launches; ++i) {
        launchTimes.push_back(LaunchToHome());
    }
    std::cout << fmt::format("launch to home: median {:.2f} s, max {:.2f} s over {} launches\n",
                             Percentile(launchTimes, 0.5), Percentile(launchTimes, 1), launches);

    ScratchFolder folder("bench-game");
    PlaySession session(LaunchSpec{folder.Path()});
    auto& driver = session.Driver();
    if (!session.ReachBoard()) {
        std::cerr << "bench_game: no board after the launch\n";
        return 1;
    }
    std::vector<double> board;
    std::vector<double> between;
    driver.RecordFrames(true);
    int level = 1;
    for (; level <= kMeasuredLevels; ++level) {
        if (!session.WinLevel()) {
            break;
        }
        auto played = driver.TakeFrameTimes();
        board.insert(board.end(), played.begin(), played.end());
        if (!session.ReachBoard()) {
            break;
        }
        auto won = driver.TakeFrameTimes();
        between.insert(between.end(), won.begin(), won.end());
    }
    driver.RecordFrames(false);
    const auto ms = [](double seconds) { return seconds * 1000; };
    std::cout << fmt::format(
        "own work per frame, boards of levels 1-{}: median {:.3f} ms, p99 {:.3f} ms, max {:.3f} ms "
        "({} frames)\n",
        level - 1, ms(Percentile(board, 0.5)), ms(Percentile(board, 0.99)), ms(Percentile(board, 1)),
        board.size());
    std::cout << fmt::format(
        "own work per frame, win screens, chests and level starts of levels 1-{}: median {:.3f} ms, p99 "
        "{:.3f} ms, max {:.3f} ms ({} frames)\n",
        level - 1, ms(Percentile(between, 0.5)), ms(Percentile(between, 0.99)), ms(Percentile(between, 1)),
        between.size());
    std::vector<double> all = board;
    all.insert(all.end(), between.begin(), between.end());
    std::cout << fmt::format("longest frame over levels 1-{}: {:.3f} ms\n", level - 1,
                             ms(Percentile(all, 1)));

    session.Must("settle");
    constexpr double kCpuSeconds = 5;
    const auto still = CpuShare(session, kCpuSeconds, false);
    std::cout << fmt::format("CPU on a still board: {:.2f}% of a core ({} of the frames in {} s changed)\n",
                             100 * still.first, still.second, kCpuSeconds);
    session.Must("background");
    const auto minimised = CpuShare(session, kCpuSeconds, true);
    std::cout << fmt::format("CPU minimised: {:.2f}% of a core ({} of the frames in {} s changed)\n",
                             100 * minimised.first, minimised.second, kCpuSeconds);
    session.Must("foreground");

    const double at60 = MemoryMb("VmRSS");
    std::cout << fmt::format("memory at level {}: {:.1f} MB resident\n", level, at60);
    int reached = level;
    for (; reached < farLevel; ++reached) {
        if (!session.WinLevel() || !session.ReachBoard()) {
            break;
        }
    }
    const double atFar = MemoryMb("VmRSS");
    std::cout << fmt::format(
        "memory at level {}: {:.1f} MB resident (peak {:.1f} MB); growth from level {}: "
        "{:.1f} MB\n",
        reached, atFar, MemoryMb("VmHWM"), level, atFar - at60);
    for (const auto& problem : session.Problems()) {
        std::cerr << problem << "\n";
    }
    return session.Problems().empty() ? 0 : 1;
}

}  // namespace
}  // namespace tj::playtest

int main() {
    using tj::playtest::CountFromEnvironment;
    return tj::playtest::Bench(CountFromEnvironment("TJ_BENCH_LEVELS", 1000),
                               CountFromEnvironment("TJ_BENCH_LAUNCHES", 3));
}
