#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/playtest_driver.h"

namespace tj::playtest {

using Json = nlohmann::json;
/// Named texts, as `--store` and `--remote` take them.
using Assignments = std::vector<std::pair<std::string, std::string>>;

/// A fixed date, so that nothing the game shows depends on the day a test runs.
inline constexpr double kNow = 1767225600;  // 2026-01-01
/// The balances a player holds.
inline constexpr const char* kBalances[] = {"Coins",    "Hints",        "Undos",
                                            "Restarts", "ExtraBottles", "Inversions"};

/// What a launch is told: the data folder it shares with the launches before and after it, and what an
/// earlier run or the server is pretended to have left.
struct LaunchSpec {
    std::filesystem::path data;
    std::uint64_t seed = 1;
    Assignments store;
    Assignments remote;
    Assignments settings;
};

/// One launch of the real game, driven through the playtest driver and read as JSON. It keeps the last
/// commands so that a failure can say where the game was. Its checks return what is wrong instead of
/// asserting, so that a forked child can use them too.
class PlaySession {
public:
    explicit PlaySession(const LaunchSpec& spec);

    Json Run(const std::string& command);
    /// Runs a command; a failed one is added to `Problems`.
    Json Must(const std::string& command);
    Json State();
    /// Every stored key with its text.
    Json Stored();
    [[nodiscard]] bool Quit() const { return _driver.Quit(); }
    [[nodiscard]] PlaytestDriver& Driver() { return _driver; }

    /// Taps on the way a player would (collect, close, play, ...) until a board is on screen that takes a
    /// tap: one of its bottles lifts when tapped and sets down when tapped again. False when none came.
    bool ReachBoard();
    /// One random act of an impatient player: a button that a tap would reach, a bottle, empty space,
    /// the back key, a pause and resume, a short wait, or now and then the level played to a win. Settles
    /// after it unless told not to.
    void MonkeyAct(std::mt19937_64& random, bool settle = true);
    /// Plays the board on screen to a win with the game's own solver, as a player would by taps, planning
    /// again whenever a move lands otherwise than expected. False when the level was not won.
    bool WinLevel();

    /// What went wrong so far (failed commands, broken rules), each with the last commands.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return _problems; }
    void Problem(const std::string& what);

private:
    static LaunchOptions Options(const LaunchSpec& spec);
    std::string Where();

    PlaytestDriver _driver;
    std::vector<std::string> _log;
    std::vector<std::string> _problems;
};

/// What is wrong with a state's board: a colour that has not exactly four balls.
std::vector<std::string> BoardProblems(const Json& state);
/// What is wrong with the balances that a state shows the game holding and that are stored: one that is
/// missing or negative.
std::vector<std::string> BalanceProblems(const Json& state, const Json& stored);
bool HasButton(const Json& state, const std::string& name);
bool OnBoard(const Json& state);

/// A fresh, empty folder for one test's saves, removed when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A count from the environment (`name`), or `fallback` when unset or not a positive number.
int CountFromEnvironment(const char* name, int fallback);

}  // namespace tj::playtest
