// The game is killed without a clean shutdown at random moments of play, of the win screen and its
// chests, and of spending: each launch runs in a child process that plays a seeded while (solving
// levels, collecting, tapping about) and then kills itself with SIGKILL in the middle of whatever
// it was doing. The next launch on the same data folder must find on disk exactly the balances and the
// furthest level that the killed one held, and must reach a legal board that takes a tap.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/playtest/play_session.h"

namespace tj::testing {
using namespace tj::playtest;
namespace {

/// Kills the CI run makes; `TJ_KILLS=N` makes more.
constexpr int kDefaultKills = 6;
/// Child exit codes other than the kill itself.
constexpr int kChildThrew = 3;

/// Whole numbers stored under `key`, or -1 when missing.
long long StoredNumber(const Json& stored, const std::string& key) {
    if (!stored.contains(key)) {
        return -1;
    }
    try {
        return std::stoll(stored[key].get<std::string>());
    } catch (const std::exception&) {
        return -1;
    }
}

/// One launch in a child: looks at what the last one left, reaches a board, plays for a seeded while and
/// writes what it holds to `report` just before it kills itself. Never returns.
[[noreturn]] void LaunchPlayAndKill(const std::filesystem::path& data, std::uint64_t seed,
                                    const std::filesystem::path& report) {
    try {
        std::mt19937_64 random(seed);
        Json out;
        PlaySession session(LaunchSpec{data, seed});
        out["disk"] = session.Stored();  // no frame has run: this is what the killed launch left on disk
        out["reached"] = session.ReachBoard();
        const auto reached = session.State();
        out["boardProblems"] = BoardProblems(reached);
        out["balanceProblems"] = BalanceProblems(session.State(), session.Stored());
        // Play on: mostly winning levels (the win screen, its coins and chests), sometimes tapping about
        // (power-ups bought with coins, popups, pauses), and stop mid-way through the last act.
        const int wins = static_cast<int>(random() % 3);
        for (int win = 0; win < wins && !session.Quit(); ++win) {
            if (!session.WinLevel()) {
                break;
            }
            const int taps = static_cast<int>(random() % 4);
            for (int tap = 0; tap < taps && !session.Quit(); ++tap) {
                session.Must("settle");
                const auto state = session.State();
                for (const char* way : {"Collect", "Close", "Apply", "Next", "Play"}) {
                    if (HasButton(state, way)) {
                        session.Run(std::string("tap ") + way);
                        break;
                    }
                }
            }
            if (win + 1 < wins) {
                session.ReachBoard();
            }
        }
        const int acts = static_cast<int>(random() % 8);
        for (int act = 0; act < acts && !session.Quit(); ++act) {
            session.MonkeyAct(random, act + 1 < acts);
        }
        session.Run(fmt::format("wait {}", static_cast<double>(random() % 90) / 60.0));
        const auto last = session.State();
        out["balances"] = last["balances"];
        out["stored"] = session.Stored();
        out["problems"] = session.Problems();
        std::ofstream(report) << out.dump() << '\n';
    } catch (const std::exception& error) {
        std::ofstream(report) << Json{{"threw", error.what()}}.dump() << '\n';
        ::_exit(kChildThrew);
    }
    ::raise(SIGKILL);
    ::_exit(kChildThrew);
}

Json RunKilledLaunch(const std::filesystem::path& data, std::uint64_t seed) {
    const auto report = data.parent_path() / (data.filename().string() + "-report.json");
    std::filesystem::remove(report);
    const pid_t child = ::fork();
    if (child == 0) {
        LaunchPlayAndKill(data, seed, report);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Json out;
    std::ifstream in(report);
    if (in) {
        out = Json::parse(in, nullptr, false);
    }
    std::filesystem::remove(report);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the launch ended otherwise than by the kill: " << out.dump();
    return out;
}

TEST(Kill, EveryRelaunchFindsWhatTheKilledLaunchHeld) {
    const int kills = CountFromEnvironment("TJ_KILLS", kDefaultKills);
    ScratchFolder folder("kill");
    const auto data = folder.Path() / "data";
    Json before;
    for (int kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE(fmt::format("launch {} after {} kills", kill + 1, kill));
        const Json now = RunKilledLaunch(data, static_cast<std::uint64_t>(kill + 1));
        ASSERT_FALSE(now.is_discarded() || now.contains("threw")) << now.dump();
        EXPECT_TRUE(now["reached"].get<bool>()) << "no board took a tap after the relaunch";
        EXPECT_TRUE(now["boardProblems"].empty()) << now["boardProblems"].dump();
        EXPECT_TRUE(now["balanceProblems"].empty()) << now["balanceProblems"].dump();
        EXPECT_TRUE(now["problems"].empty()) << now["problems"].dump();
        if (!before.is_null()) {
            const auto& disk = now["disk"];
            for (const auto* name : kBalances) {
                EXPECT_EQ(StoredNumber(disk, std::string("PlayerData_") + name), before["balances"][name])
                    << name << " on disk differs from what the killed launch held";
            }
            EXPECT_EQ(StoredNumber(disk, "PlayerData_CurrentLevel"),
                      StoredNumber(before["stored"], "PlayerData_CurrentLevel"))
                << "the furthest level on disk differs from what the killed launch held";
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
        before = now;
    }
    // The launches won levels between the kills, so the kills also fell on wins, win screens and chests.
    EXPECT_GT(StoredNumber(before["stored"], "PlayerData_CurrentLevel"), kills / 2);
    std::cout << "furthest level after " << kills
              << " kills: " << StoredNumber(before["stored"], "PlayerData_CurrentLevel") << '\n';
}

}  // namespace
}  // namespace tj::testing
