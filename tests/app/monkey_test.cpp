// A seeded monkey plays the real game: it taps whatever buttons a tap would reach, bottles and empty space,
// presses back, pauses and resumes, and now and then closes the game and starts it again on the same saves.
// After every act the board holds four balls of each colour and no stored balance is negative, and every
// so often (and at the end) the game must find its way back to a board that takes a tap.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>

#include "tools/playtest/play_session.h"

namespace tj::testing {
using namespace tj::playtest;
namespace {

/// Seeds the CI run plays; `TJ_MONKEY_SEEDS=N` plays seeds 1..N.
constexpr int kDefaultSeeds = 3;
/// Acts per seed; `TJ_MONKEY_ACTS=N` plays more.
constexpr int kDefaultActs = 120;
/// Acts between two checks that the game still gets back to a board.
constexpr int kActsPerCheck = 30;
/// One act in this many closes the game and starts it again.
constexpr std::uint64_t kRelaunchOneIn = 40;

void PlaySeed(std::uint64_t seed, int acts) {
    ScratchFolder folder(fmt::format("monkey-{}", seed));
    std::mt19937_64 random(seed);
    std::unique_ptr<PlaySession> session;
    auto launch = [&](std::uint64_t launchSeed) {
        session.reset();
        session = std::make_unique<PlaySession>(LaunchSpec{folder.Path(), launchSeed});
        if (!session->ReachBoard()) {
            session->Problem("no board takes a tap after the launch");
        }
    };
    launch(seed);
    for (int act = 1; act <= acts; ++act) {
        if (session->Quit() || random() % kRelaunchOneIn == 0) {
            if (!session->Quit()) {
                session->Run("quit");
            }
            launch(seed * 1000 + static_cast<std::uint64_t>(act));
        }
        session->MonkeyAct(random);
        if (session->Quit()) {
            continue;
        }
        for (const auto& problem : BoardProblems(session->State())) {
            session->Problem(problem);
        }
        for (const auto& problem : BalanceProblems(session->State(), session->Stored())) {
            session->Problem(problem);
        }
        if (act % kActsPerCheck == 0 || act == acts) {
            if (!session->ReachBoard()) {
                session->Problem(fmt::format("no board takes a tap after act {}", act));
            }
        }
        ASSERT_TRUE(session->Problems().empty()) << "seed " << seed << ", act " << act << ":\n"
                                                 << session->Problems().front();
    }
}

TEST(Monkey, SeededPlayKeepsTheGameWholeAndPlayable) {
    const int seeds = CountFromEnvironment("TJ_MONKEY_SEEDS", kDefaultSeeds);
    const int acts = CountFromEnvironment("TJ_MONKEY_ACTS", kDefaultActs);
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        PlaySeed(static_cast<std::uint64_t>(seed), acts);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace tj::testing
