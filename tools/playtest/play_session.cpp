/*
 * Plays the real game by sending text commands to the playtest driver and choosing the next one
 * from the JSON state it returns. Failed commands and broken expectations are collected together
 * with a short command log instead of being thrown, so a caller has to look at the collected
 * problems. On top of this sit a walk to a playable board, a random player and a player that
 * follows the solver's moves. The board and balance checks are free functions over the same JSON.
 */
#include "tools/playtest/play_session.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/solver.h"

namespace tj::playtest {
namespace {

/// The buttons that lead on from a win or a popup, in the order a player would pick them. An unlock
/// popup offers only its `Apply` ("Use it") to a tap.
const std::vector<std::string> kWaysOn = {"Collect", "Close", "Apply", "Next", "Play", "Home"};
/// Rounds of `ReachBoard` (each a settle and one tap or a short wait) before it gives up.
constexpr int kReachRounds = 300;
constexpr std::size_t kLogLines = 12;
constexpr double kScreenWidth = 1080;
constexpr double kScreenHeight = 1920;

std::uint64_t Below(std::mt19937_64& random, std::uint64_t bound) {
    return bound == 0 ? 0 : random() % bound;
}

}  // namespace

PlaySession::PlaySession(const LaunchSpec& spec) : _driver(Options(spec), "/proc/self/exe") {}

LaunchOptions PlaySession::Options(const LaunchSpec& spec) {
    LaunchOptions launch;
    launch.dataDir = spec.data;
    launch.seed = spec.seed;
    launch.now = kNow;
    launch.store = spec.store;
    launch.remote = spec.remote;
    launch.settings = spec.settings;
    // A tap on a link must not start a browser on the machine that runs the tests.
    launch.settings.emplace_back("device.linkOpener", "");
    return launch;
}

// Logs the command after it ran, so that a failed one carries its answer in the log. An answer
// without `ok` counts as failed.
Json PlaySession::Run(const std::string& command) {
    Json answer = Json::parse(_driver.Execute(command));
    _log.push_back(command + (answer.value("ok", false) ? "" : " -> " + answer.dump()));
    if (_log.size() > kLogLines) {
        _log.erase(_log.begin());
    }
    return answer;
}

Json PlaySession::Must(const std::string& command) {
    Json answer = Run(command);
    if (!answer.value("ok", false)) {
        Problem(command + ": " + answer.dump());
    }
    return answer;
}

Json PlaySession::State() {
    return Must("state");
}

Json PlaySession::Stored() {
    return Must("stored")["values"];
}

void PlaySession::Problem(const std::string& what) {
    _problems.push_back(what + Where());
}

// Asks the driver directly for the state: going through `Must` would push a line out of the log
// and, on a failure, come back here through `Problem` without end.
std::string PlaySession::Where() {
    std::string text = "\nlast commands:";
    for (const auto& line : _log) {
        text += "\n  " + line;
    }
    return text + "\nstate: " + _driver.Execute("state");
}

// Each round settles, reads the state afresh and takes one step: it tries the board when no popup
// and no Play button is in the way, and otherwise taps the first way on that is shown.
bool PlaySession::ReachBoard() {
    for (int round = 0; round < kReachRounds && !Quit(); ++round) {
        Must("settle");
        const auto state = State();
        if (OnBoard(state) && state["popups"].empty() && !HasButton(state, "Play")) {
            const int bottles = static_cast<int>(state["board"].size());
            for (int bottle = 0; bottle < bottles; ++bottle) {
                if (state["board"][bottle].front() == 0 && state["board"][bottle].back() == 0) {
                    continue;  // an empty bottle does not lift
                }
                // `Run` rather than `Must`, since a refused tap is no problem here. The selection
                // read next tells whether the bottle lifted.
                Run(fmt::format("bottle {}", bottle));
                const bool lifted = Json::parse(_driver.Execute("state"))["selected"] == bottle;
                if (lifted) {
                    // The second tap sets the bottle down again, so the caller gets a board with
                    // nothing lifted.
                    Must(fmt::format("bottle {}", bottle));
                    Must("settle");
                    return true;
                }
            }
            if (state["buttons"].size() == 1) {
                Must("tap " + state["buttons"][0].get<std::string>());  // a tutorial that offers one way on
            }
            Must("wait 0.5");  // a tutorial or a pour may still hold the board
            continue;
        }
        const auto way = std::find_if(kWaysOn.begin(), kWaysOn.end(),
                                      [&](const std::string& name) { return HasButton(state, name); });
        if (way != kWaysOn.end()) {
            Must("tap " + *way);
        } else if (round % 20 == 19) {
            Must("back");  // a screen with none of the usual ways on; back is the way out
        } else {
            Must("wait 0.2");
        }
    }
    return false;
}

void PlaySession::MonkeyAct(std::mt19937_64& random, bool settle) {
    const auto state = State();
    // One draw from 0 to 99 picks the act, and a range whose target is missing falls through to a
    // later one: a 10 without buttons taps a bottle, and without a board as well it taps a random
    // point.
    const std::uint64_t choice = Below(random, 100);
    const auto& buttons = state["buttons"];
    if (choice < 35 && !buttons.empty()) {
        Run("tap " + buttons[Below(random, buttons.size())].get<std::string>());
    } else if (choice < 70 && !state["board"].empty()) {
        Run(fmt::format("bottle {}", Below(random, state["board"].size())));
    } else if (choice < 82) {
        Run(fmt::format("tap {} {}", Below(random, static_cast<std::uint64_t>(kScreenWidth)),
                        Below(random, static_cast<std::uint64_t>(kScreenHeight))));
    } else if (choice < 90) {
        Run("back");
    } else if (choice < 95) {
        Run("background");
        Run(fmt::format("wait {}", 0.1 * static_cast<double>(1 + Below(random, 30))));
        Run("foreground");
    } else if (choice < 96 || !OnBoard(state)) {
        // Also takes 96 to 99 when no board is up, as there is no level to win then.
        Run(fmt::format("wait {}", 0.05 * static_cast<double>(1 + Below(random, 20))));
    } else {
        WinLevel();  // now and then a player who knows the way, so that the monkey sees wins and chests
    }
    if (settle && !Quit()) {
        Must("settle");
    }
}

// Plays the solver's moves by taps and compares the board after each with the one expected. Every
// plan starts from the board the game shows, so a surprise costs one of the 20 plans and wrong
// guesses do not pile up.
bool PlaySession::WinLevel() {
    constexpr int kPlans = 20;
    solver::Solver solver;
    bool oneBall = false;
    for (int plan = 0; plan < kPlans && !Quit(); ++plan) {
        const auto state = State();
        if (!OnBoard(state)) {
            return true;  // the won level has left the screen
        }
        const auto board = solver::GridFromRows(state["board"].get<std::vector<std::vector<int>>>());
        solver::SolveOptions options;
        options.oneBall = oneBall;
        const auto result = solver.Solve(board, options);
        if (!result.Solved) {
            Problem("the solver finds no line on this board");
            return false;
        }
        auto expected = board;
        for (const auto& move : result.Moves) {
            // Two guesses for the same move: the pour under the current rule and the pour of a
            // single ball. The board that lands tells which of them the level follows.
            auto whole = expected;
            auto single = expected;
            solver::SetMove(move.Bottle1, move.Bottle2, whole, oneBall);
            solver::SetMove(move.Bottle1, move.Bottle2, single, true);
            Must(fmt::format("bottle {}", move.Bottle1));
            Must(fmt::format("bottle {}", move.Bottle2));
            Must("settle");
            const auto now = State();
            if (!OnBoard(now)) {
                return true;
            }
            const auto landed = solver::GridFromRows(now["board"].get<std::vector<std::vector<int>>>());
            if (landed == whole) {
                expected = whole;
            } else if (!oneBall && landed == single) {
                // Stays set for the plans that follow, so the solver then works with single balls
                // from the board as it stands.
                oneBall = true;  // a level that pours one ball at a time
                break;
            } else {
                break;  // plan again from wherever the game is
            }
        }
    }
    return !OnBoard(State());
}

bool HasButton(const Json& state, const std::string& name) {
    const auto& buttons = state["buttons"];
    return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
}

bool OnBoard(const Json& state) {
    return state["screen"] == "Gameplay" && !state["board"].empty();
}

std::vector<std::string> BoardProblems(const Json& state) {
    std::vector<std::string> problems;
    if (state["board"].empty()) {
        return problems;
    }
    std::map<int, int> counts;
    for (const auto& row : state["board"]) {
        for (int code : row.get<std::vector<int>>()) {
            // 0 marks an empty place and is not counted. Rows 1 1 2 0 and 1 1 2 2 give four of
            // colour 1 but three of colour 2, so only colour 2 is reported.
            if (code != 0) {
                ++counts[code];
            }
        }
    }
    if (counts.empty()) {
        problems.push_back("a board with no balls: " + state["board"].dump());
    }
    for (const auto& [code, count] : counts) {
        if (count != 4) {
            problems.push_back(fmt::format("colour {} has {} balls on level {}: {}", code, count,
                                           state["level"].dump(), state["board"].dump()));
        }
    }
    return problems;
}

std::vector<std::string> BalanceProblems(const Json& state, const Json& stored) {
    std::vector<std::string> problems;
    for (const auto* name : kBalances) {
        const auto& held = state["balances"];
        if (!held.contains(name) || held[name].get<long long>() < 0) {
            problems.push_back(fmt::format("the game holds {} {}", held.value(name, Json()).dump(), name));
        }
        const std::string key = std::string("PlayerData_") + name;
        // `stored` is const, and indexing a const JSON object by a missing key is undefined, so
        // the loop moves on before reading it.
        if (!stored.contains(key)) {
            problems.push_back(key + " is not stored");
            continue;
        }
        // A text the game could not read stays as it was; one that reads as a number must not be negative.
        const auto text = stored[key].get<std::string>();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // `end` moves only when a number was read: `abc` passes, `-3` is reported, and so is
        // `-3x`, because its leading number counts.
        if (end != text.c_str() && value < 0) {
            problems.push_back(fmt::format("{} is stored as '{}'", key, text));
        }
    }
    return problems;
}

ScratchFolder::ScratchFolder(const std::string& name)
    : _path(std::filesystem::temp_directory_path() / fmt::format("tint-jar-{}-{}", name, ::getpid())) {
    // An earlier process with the same id may have left saves, so the folder is emptied first.
    // Objects alive at once in one process need different names, or the later one wipes the folder
    // of the earlier.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The overload with an error code does not throw a filesystem error, which must not leave a
    // destructor.
    std::filesystem::remove_all(_path, error);
}

int CountFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // `atoi` reads the leading number and gives 0 when there is none: `25x` counts as 25, while
    // `abc`, `0` and `-4` take the fallback.
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : fallback;
}

}  // namespace tj::playtest
