// A bot plays the game from a fresh install by taps alone: Play, then for each level it reads the board,
// solves it with the game's own solver, taps the bottles of the line, and taps on through the win screen and
// whatever popups offer a way on. After each level it checks what must always hold.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/solver.h"
#include "tools/playtest/playtest_driver.h"

namespace tj {
namespace {

using Json = nlohmann::json;
using Rows = std::vector<std::vector<int>>;

/// Levels the CI run plays; `TJ_JOURNEY_LEVELS=N` plays further.
constexpr int kDefaultLevels = 60;
/// A fixed date, so that nothing the game shows depends on the day the test runs.
constexpr double kNow = 1767225600;  // 2026-01-01
/// Game seconds between polls of a condition; all waiting is on the game's stepped clock.
constexpr double kPollSeconds = 0.1;
/// A player's pause between the two taps of a move.
constexpr double kBetweenTaps = 0.1;
/// Polls a pour may take to land (five game seconds).
constexpr int kPourSteps = 50;
/// Polls from a won board to the next level's board (two game minutes, taps included).
constexpr int kGoOnSteps = 1200;
/// Times the bot may plan a level afresh before it calls the level stuck.
constexpr int kMaxReplans = 20;
/// The balances a player holds.
constexpr const char* kBalances[] = {"Coins", "Hints", "Undos", "Restarts", "ExtraBottles", "Inversions"};
/// The buttons that lead on from a win or a popup, in the order a player would pick them. An unlock
/// popup offers only its `Apply` ("Use it") to a tap.
const std::vector<std::string> kWaysOn = {"Collect", "Close", "Apply", "Next", "Play"};

int LevelsToPlay() {
    const char* text = std::getenv("TJ_JOURNEY_LEVELS");
    if (text == nullptr) {
        return kDefaultLevels;
    }
    const int levels = std::atoi(text);
    return levels > 0 ? levels : kDefaultLevels;
}

/// The bot's hands and eyes: commands through the playtest driver, answers read as JSON.
class Bot {
public:
    Bot() : _driver(Launch(), "/proc/self/exe") {}

    Json Run(const std::string& command) {
        Json answer = Json::parse(_driver.Execute(command));
        _log.push_back(command + (answer.value("ok", false) ? "" : " -> " + answer.dump()));
        if (_log.size() > kLogLines) {
            _log.erase(_log.begin());
        }
        return answer;
    }
    /// Runs a command that must succeed.
    Json Must(const std::string& command) {
        Json answer = Run(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump() << Where();
        return answer;
    }
    Json State() { return Must("state"); }
    void Settle() { Must("settle"); }

    /// The last commands and the state now, to say exactly where the game stuck.
    std::string Where() {
        std::string text = "\nlast commands:";
        for (const auto& line : _log) {
            text += "\n  " + line;
        }
        return text + "\nstate: " + Json::parse(_driver.Execute("state")).dump();
    }

private:
    static constexpr std::size_t kLogLines = 12;

    static LaunchOptions Launch() {
        LaunchOptions launch;
        launch.seed = 1;
        launch.now = kNow;
        return launch;
    }

    PlaytestDriver _driver;
    std::vector<std::string> _log;
};

bool OnBoard(const Json& state) {
    return state["screen"] == "Gameplay" && !state["board"].empty();
}

bool HasButton(const Json& state, const std::string& name) {
    for (const auto& button : state["buttons"]) {
        if (button == name) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> WayOn(const Json& state) {
    for (const auto& name : kWaysOn) {
        if (HasButton(state, name)) {
            return name;
        }
    }
    return std::nullopt;
}

/// Every colour on the board has exactly four balls.
void ExpectFourOfEachColour(const Json& state, int level) {
    std::map<int, int> counts;
    for (const auto& row : state["board"]) {
        for (int code : row.get<std::vector<int>>()) {
            if (code != 0) {
                ++counts[code];
            }
        }
    }
    EXPECT_FALSE(counts.empty()) << "level " << level << " has no balls";
    for (const auto& [code, count] : counts) {
        EXPECT_EQ(count, 4) << "colour " << code << " on level " << level << ": " << state["board"].dump();
    }
}

/// The board as the solver sees it, or nothing once the level has left the screen (the win).
std::optional<solver::Grid> Board(const Json& state) {
    if (!OnBoard(state)) {
        return std::nullopt;
    }
    return solver::GridFromRows(state["board"].get<Rows>());
}

/// Taps one move and steps the game until its pour has landed: the board shows the move's result (or the
/// level has been won and left the screen). Returns the board then, or the board as it stands when the
/// pour never came (the game refused the move).
std::optional<solver::Grid> PlayMove(Bot& bot, const solver::Move& move, const solver::Grid& before,
                                     bool& oneBall) {
    auto expected = before;
    auto expectedOneBall = before;
    solver::SetMove(move.Bottle1, move.Bottle2, expected, oneBall);
    solver::SetMove(move.Bottle1, move.Bottle2, expectedOneBall, true);
    bot.Must(fmt::format("bottle {}", move.Bottle1));
    bot.Must(fmt::format("wait {}", kBetweenTaps));
    bot.Must(fmt::format("bottle {}", move.Bottle2));
    std::optional<solver::Grid> now;
    for (int step = 0; step < kPourSteps; ++step) {
        bot.Must(fmt::format("wait {}", kPollSeconds));
        bot.Settle();
        now = Board(bot.State());
        if (!now || *now == expected) {
            return now;
        }
        if (!oneBall && *now == expectedOneBall) {
            oneBall = true;  // a level that pours one ball at a time
            return now;
        }
    }
    return now;
}

/// A power-up that teaches itself locks the other gameplay buttons (Home among them) and blocks the board
/// until its free first use; the bot makes that use as the tutorial's message asks. The hint's use is its
/// hinted move, the inversion's a tap on a bottle of more than one colour. Answers whether it did.
bool AnswerPowerUpTutorial(Bot& bot) {
    const auto state = bot.State();
    if (!OnBoard(state) || HasButton(state, "Home")) {
        return false;
    }
    for (const char* name : {"Undo", "Restart", "Hint", "ExtraBottle", "Invert"}) {
        if (!HasButton(state, name)) {
            continue;
        }
        bot.Must(std::string("tap ") + name);
        bot.Settle();
        if (std::string(name) == "Hint") {
            bot.Must("wait 0.5");
            const auto hint = bot.State()["hint"];
            if (hint.is_array()) {
                bot.Must(fmt::format("bottle {}", hint[0].get<int>()));
                bot.Must(fmt::format("wait {}", kBetweenTaps));
                bot.Must(fmt::format("bottle {}", hint[1].get<int>()));
            }
        } else if (std::string(name) == "Invert") {
            const auto rows = state["board"].get<Rows>();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                std::vector<int> colours;
                for (int code : rows[i]) {
                    if (code != 0 && std::find(colours.begin(), colours.end(), code) == colours.end()) {
                        colours.push_back(code);
                    }
                }
                if (colours.size() > 1) {
                    bot.Must(fmt::format("bottle {}", i));
                    break;
                }
            }
        }
        bot.Settle();
        return true;
    }
    return false;
}

/// Plays the board on screen to a win with the game's solver, planning again from wherever the game
/// actually is whenever a move lands otherwise than the solver expected.
void PlayLevel(Bot& bot, int level) {
    solver::Solver solver;
    bool oneBall = false;
    for (int plan = 0; plan <= kMaxReplans; ++plan) {
        AnswerPowerUpTutorial(bot);
        // A popup can come over the board a moment after it opened (an offer, the last chest); a player
        // answers it before playing on.
        for (int step = 0; step < kGoOnSteps; ++step) {
            const auto state = bot.State();
            if (state["popups"].empty() && !HasButton(state, "Close")) {
                break;
            }
            if (const auto way = WayOn(state)) {
                bot.Must("tap " + *way);
                bot.Settle();
            } else {
                bot.Must(fmt::format("wait {}", kPollSeconds));
            }
        }
        ASSERT_TRUE(bot.State()["popups"].empty())
            << "a popup over level " << level << " stays" << bot.Where();
        auto board = Board(bot.State());
        if (!board) {
            return;
        }
        solver::SolveOptions options;
        options.oneBall = oneBall;
        const auto result = solver.Solve(*board, options);
        ASSERT_TRUE(result.Solved) << "the solver finds no line on level " << level << bot.Where();
        for (const auto& move : result.Moves) {
            const bool wasOneBall = oneBall;
            auto expected = *board;
            solver::SetMove(move.Bottle1, move.Bottle2, expected, oneBall);
            board = PlayMove(bot, move, *board, oneBall);
            if (!board) {
                return;
            }
            if (wasOneBall != oneBall || *board != expected) {
                break;  // plan again from here
            }
        }
    }
    FAIL() << "level " << level << " was not won after " << kMaxReplans << " plans" << bot.Where();
}

/// From a won board, taps the way a player would until the next level's board takes taps.
Json GoOn(Bot& bot, int level) {
    for (int step = 0; step < kGoOnSteps; ++step) {
        bot.Settle();
        auto state = bot.State();
        if (OnBoard(state) && state["level"] == level + 1 && state["popups"].empty() &&
            !HasButton(state, "Play")) {
            return state;
        }
        // A popup over the board (an offer that came with the next level) is answered as a player would.
        if (const auto way = WayOn(state); way && (!OnBoard(state) || !state["popups"].empty())) {
            bot.Must("tap " + *way);
        } else {
            bot.Must(fmt::format("wait {}", kPollSeconds));
        }
    }
    ADD_FAILURE() << "after level " << level << " nothing led on to level " << level + 1 << bot.Where();
    return bot.State();
}

/// The balances as stored: none may be negative once the game has settled.
void ExpectNoNegativeBalance(Bot& bot, int level) {
    const auto stored = bot.Must("stored")["values"];
    for (const auto* name : kBalances) {
        const std::string key = std::string("PlayerData_") + name;
        ASSERT_TRUE(stored.contains(key)) << key << " is not stored after level " << level;
        EXPECT_GE(std::stod(stored[key].get<std::string>()), 0) << name << " after level " << level;
    }
}

TEST(Journey, BotPlaysFromAFreshInstallByTapsAlone) {
    Bot bot;
    auto state = GoOn(bot, 0);  // the home screen's Play leads to level 1
    ASSERT_FALSE(::testing::Test::HasFailure()) << "no way from the home screen to level 1";
    const int levels = LevelsToPlay();
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ExpectFourOfEachColour(state, level);
        PlayLevel(bot, level);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "the journey stops on level " << level;
        state = GoOn(bot, level);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "the journey stops after level " << level;
        ExpectNoNegativeBalance(bot, level);
    }
    // Each power-up unlocked on the way taught itself, and the bot got through its free first use.
    constexpr std::pair<const char*, int> kTaught[] = {{"UndoTutorialCompleted", 4},
                                                       {"RestartTutorialCompleted", 5},
                                                       {"HintTutorialCompleted", 6},
                                                       {"ExtraBottleTutorialCompleted", 7}};
    const auto stored = bot.Must("stored")["values"];
    for (const auto& [name, unlock] : kTaught) {
        if (levels >= unlock) {
            const std::string key = std::string("PlayerData_") + name;
            EXPECT_EQ(stored.value(key, std::string()), "True") << key << " is not stored as done";
        }
    }
}

}  // namespace
}  // namespace tj
