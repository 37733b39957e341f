// The catalogue tool: makes the enciphered level catalogue from a seed, checks it, prints it, solves boards
// with the game's solver, draws the difficulty curve and tunes the solver's weights.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "puzzle/levels/board_signature.h"
#include "puzzle/levels/catalogue_check.h"
#include "puzzle/levels/level_validator.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/solver/solver.h"
#include "puzzle/solver/tuning.h"
#include "tools/catalogue/catalogue_files.h"
#include "tools/catalogue/curve_svg.h"
#include "tools/catalogue/generator.h"

namespace {

using namespace tj;

// Used when `--seed` is not given, so plain runs of `generate` start from the same seed.
constexpr std::uint64_t kDefaultSeed = 20250611;

// Relative defaults, resolved against the current directory, so the tool finds them when it is
// started from the folder that holds `assets`.
struct Paths {
    std::string asset = "assets/levels/levels.bytes";
    std::string keys = "assets/levels/levels.yaml";
};

// The options keep references to `paths` and write to it during parsing, so it must outlive the
// parse. Several subcommands can share one object because a run accepts a single subcommand.
void AddPaths(CLI::App& command, Paths& paths) {
    command.add_option("--asset", paths.asset, "the enciphered catalogue")->capture_default_str();
    command.add_option("--keys", paths.keys, "the asset's key settings")->capture_default_str();
}

// On failure the reason has already been printed to the error stream, so callers need only return
// a failing exit code.
std::optional<LevelsDeserialization> OpenCatalogue(const Paths& paths) {
    std::string error;
    auto text = catalogue::ReadCatalogueText(paths.asset, paths.keys, error);
    if (!text) {
        std::cerr << error << "\n";
        return std::nullopt;
    }
    return LevelsDeserialization(std::move(*text));
}

int Generate(const Paths& paths, std::uint64_t seed, int levels) {
    std::string error;
    // The key settings are read before any level is made, so a bad key file ends the run at once
    // and not after the long generation.
    const auto cipher = catalogue::ReadCipher(paths.keys, error);
    if (!cipher) {
        std::cerr << error << "\n";
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto catalogue =
        catalogue::GenerateCatalogue(seed, levels, [&](const catalogue::GeneratedLevel& level) {
            // Reports every hundredth level, or each one when the environment variable is set,
            // even to an empty value. It goes to the error stream and has no effect on the levels.
            if (level.Plan.Number % 100 == 0 || std::getenv("TJ_CATALOGUE_VERBOSE") != nullptr) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::cerr << fmt::format(
                    "level {:4}  {:2} colours  score {:5.1f}  stuck {:.2f}  moves {:3}  positions {:6} {:6}  "
                    "{:.0f} s\n",
                    level.Plan.Number, level.Plan.Colors, level.Measured.Score, level.Measured.StuckRate,
                    level.Measured.Moves, level.Measured.Positions, level.Measured.OneBallPositions, seconds);
            }
        });
    // The generator leaves out a level it finds no board for, so a short list means gaps.
    // Returning here, before the write, leaves the existing asset as it was.
    if (static_cast<int>(catalogue.size()) != levels) {
        std::cerr << "only " << catalogue.size() << " of " << levels << " levels were made\n";
        return 1;
    }
    if (!catalogue::WriteBytes(paths.asset, cipher->Encrypt(catalogue::CatalogueText(catalogue)))) {
        std::cerr << paths.asset << ": cannot be written\n";
        return 1;
    }
    std::cerr << "wrote " << paths.asset << "\n";
    return 0;
}

// Goes on after a problem, so one run lists them all, and a single level can add several to the
// count. The exit code is 0 only when nothing was reported, which lets a script rely on it.
int Check(const Paths& paths) {
    const auto catalogue = OpenCatalogue(paths);
    if (!catalogue) {
        return 1;
    }
    solver::Solver solver;
    std::set<std::string> signatures;
    int problems = 0;
    std::size_t moves = 0;
    std::size_t oneBallMoves = 0;
    int hidden = 0;
    const auto report = [&](int level, const std::string& problem) {
        std::cout << "level " << level << ": " << problem << "\n";
        ++problems;
    };
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        const auto data = catalogue->GetLevel(level);
        if (!data) {
            report(level, "no readable record");
            // Without a record there is nothing for the later checks to look at, so this level
            // counts as one problem.
            continue;
        }
        hidden += data->HiddenColors.empty() ? 0 : 1;
        if (const auto problem = CheckLevelRules(*data, level)) {
            report(level, *problem);
        }
        // `insert` tests and records in one step: its second value is false when the signature is
        // already there. The later of two equal boards is the one reported.
        if (!signatures.insert(BoardSignature(RowsOf(data->LevelModel))).second) {
            report(level, "repeats an earlier level up to bottle order and colour names");
        }
        std::size_t count = 0;
        if (const auto problem = CheckLevelWinnable(solver, data->LevelModel, false, &count)) {
            report(level, *problem);
        }
        moves += count;
        if (const auto problem = CheckLevelWinnable(solver, data->LevelModel, true, &count)) {
            report(level, *problem);
        }
        oneBallMoves += count;
    }
    // The averages divide by the full number of levels, so a level without a readable record
    // weighs in as zero moves.
    std::cout << fmt::format(
        "{} levels, {} with hidden marks; solver lines average {:.1f} moves ({:.1f} one ball at a "
        "time); {} problems\n",
        LevelsDeserialization::LAST_LEVEL, hidden,
        static_cast<double>(moves) / LevelsDeserialization::LAST_LEVEL,
        static_cast<double>(oneBallMoves) / LevelsDeserialization::LAST_LEVEL, problems);
    return problems == 0 ? 0 : 1;
}

int Dump(const Paths& paths) {
    std::string error;
    const auto text = catalogue::ReadCatalogueText(paths.asset, paths.keys, error);
    if (!text) {
        std::cerr << error << "\n";
        return 1;
    }
    // Printed exactly as deciphered, without building levels from it. Errors go to the other
    // stream, so the output can be piped to a file.
    std::cout << *text;
    return 0;
}

// Answers each non-blank input line with one JSON line, in input order; blank lines get no answer.
// A caller that matches answers to boards by position must not count blank lines.
int Solve(bool oneBall) {
    solver::Solver solver;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        nlohmann::ordered_json answer;
        try {
            // Text that is not JSON, or not an array of arrays of numbers, throws here and is
            // answered with an error below, so one bad line does not end the run.
            const auto rows = nlohmann::json::parse(line).get<std::vector<std::vector<int>>>();
            solver::SolveOptions options;
            options.oneBall = oneBall;
            const auto start = std::chrono::steady_clock::now();
            const auto result = solver.Solve(solver::GridFromRows(rows), options);
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start);
            answer["solved"] = result.Solved;
            // Made as an array from the start, so a result without moves prints as [] and not as
            // null.
            auto list = nlohmann::ordered_json::array();
            for (const auto& move : result.Moves) {
                list.push_back({move.Bottle1, move.Bottle2});
            }
            answer["moves"] = std::move(list);
            // The time covers turning the rows into a grid as well as the search, but not parsing
            // the line.
            answer["microseconds"] = micros.count();
        } catch (const nlohmann::json::exception& exception) {
            // Replaces the whole answer, so fields set before the exception do not leak into the
            // error record.
            answer = {{"solved", false}, {"error", exception.what()}};
        }
        // `std::endl` flushes, so a program that talks to the tool through pipes gets each answer
        // before it sends its next board.
        std::cout << answer.dump() << std::endl;
    }
    return 0;
}

int Curve(const Paths& paths) {
    const auto catalogue = OpenCatalogue(paths);
    if (!catalogue) {
        return 1;
    }
    std::vector<catalogue::CurvePoint> points;
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        const auto data = catalogue->GetLevel(level);
        if (!data) {
            // A level without a record gets no point, so the points may skip level numbers.
            continue;
        }
        const auto rows = RowsOf(data->LevelModel);
        // Starts at zero for each level, and the result of the measurement is ignored: a board the
        // solver cannot finish within its budgets is drawn with score 0. The seed is the level
        // number, so the picture is repeatable, but the stuck rate may differ from the one
        // measured during generation, which used another seed.
        catalogue::Difficulty difficulty;
        (void)catalogue::MeasureDifficulty(rows, static_cast<std::uint64_t>(level), difficulty);
        // Counts the distinct codes on the board; 0 is an empty place and not a colour.
        std::set<int> colors;
        for (const auto& row : rows) {
            for (const int code : row) {
                if (code != 0) {
                    colors.insert(code);
                }
            }
        }
        points.push_back({level, static_cast<int>(colors.size()), difficulty.Score, difficulty.StuckRate,
                          !data->HiddenColors.empty()});
    }
    std::cout << catalogue::CurveSvg(points);
    return 0;
}

// Global because a signal handler is a plain function and can capture nothing, atomic because the
// handler and the main thread both touch it. Nothing resets it, so one interrupt ends the whole
// tuning run.
std::atomic<bool> gInterrupted = false;

int Tune(const Paths& paths, int startLevel, int maxLevel, int trials, const std::string& out) {
    const auto catalogue = OpenCatalogue(paths);
    if (!catalogue) {
        return 1;
    }
    // Starts from the sets of earlier runs when `out` can be read. Otherwise it stays as
    // default-made, and the first complete trial writes the file anew.
    solver::HeuristicAdjustments stored;
    if (std::ifstream file(out); file) {
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (auto read = solver::HeuristicAdjustments::FromText(text)) {
            stored = std::move(*read);
        }
    }
    // From here on Ctrl+C no longer ends the process: the current trial is asked to stop, the loop
    // ends and the best set is still printed.
    std::signal(SIGINT, [](int) { gInterrupted = true; });
    // Seeded from the clock, so each run tries other weights, unlike the catalogue's repeatable
    // draws.
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const solver::DrawInt draw = [&](solver::IntRange range) {
        // The range excludes its maximum while the distribution includes its upper end, hence the
        // minus one: 2 to 5 draws 2, 3 or 4. The minimum must be below the maximum, as the
        // distribution is undefined for a reversed range.
        return std::uniform_int_distribution<int>(range.minimum, range.maximum - 1)(random);
    };
    // The two hooks give a trial its boards and its clock, in seconds. They run on the worker and
    // refer to `catalogue`, which outlives it because each worker is joined inside the loop.
    const solver::TrialHooks hooks{
        [&](int level) -> std::optional<solver::Grid> {
            const auto data = catalogue->GetLevel(level);
            return data ? std::optional(solver::GridFromLevel(data->LevelModel)) : std::nullopt;
        },
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        }};
    const solver::TuningRanges ranges;
    for (int trial = 0; trial < trials && !gInterrupted; ++trial) {
        std::stop_source stop;
        const auto weights = solver::DrawWeights(draw, ranges, stored, stop.get_token());
        if (!weights) {
            break;
        }
        // The trial runs on a worker; the main thread watches for a stop and alone writes the stored sets.
        solver::TrialResult result;
        // Declared before the worker, like `weights` and `result`, which the worker also uses by
        // reference: locals are destroyed in reverse order, so the thread is joined before they
        // go.
        std::atomic<bool> done = false;
        std::jthread worker([&](std::stop_token token) {
            result = solver::RunTrial(*weights, startLevel, maxLevel, hooks, token);
            done.store(true, std::memory_order_release);
        });
        // Polls every 50 milliseconds so that an interrupt is noticed while a trial is still
        // running; a plain join would wait for the trial to end.
        while (!done.load(std::memory_order_acquire) && !gInterrupted) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (gInterrupted) {
            // Sets the token that was handed to `RunTrial`; the join below still waits until the
            // trial returns.
            worker.request_stop();
        }
        // `result` is a plain object written by the worker, so it may be read only after this
        // join.
        worker.join();
        // The duration is scaled from seconds to milliseconds: 0.0125 prints as 12.50.
        std::cout << fmt::format("trial {}: {:.2f} moves, {:.2f} ms a level{}\n", trial + 1,
                                 result.Adjustment.moves, 1000.0 * result.Adjustment.duration,
                                 result.Complete ? "" : " (incomplete, not stored)");
        // A trial that finished just as the interrupt came is still kept. The file is rewritten
        // after each complete trial, so stopping loses no more than the trial in progress.
        if (result.Complete) {
            stored.Add(result.Adjustment);
            std::ofstream(out, std::ios::trunc) << stored.ToText() << "\n";
        }
    }
    // Chosen among all stored sets, including those read from the file, so the winner may come
    // from an earlier run.
    const auto best = stored.Best();
    std::cout << "best: " << nlohmann::ordered_json(best).dump() << "\n";
    return 0;
}

}  // namespace

// A developer's tool: an exception that escapes ends it with the standard library's message, which is enough.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app{"Makes, checks and prints the level catalogue; solves boards with the game's solver."};
    // Exactly one subcommand per run; the dispatch at the end of `main` relies on it.
    app.require_subcommand(1);
    Paths paths;

    std::uint64_t seed = kDefaultSeed;
    int levels = LevelsDeserialization::LAST_LEVEL;
    auto* generate = app.add_subcommand("generate", "write the enciphered catalogue made from a seed");
    AddPaths(*generate, paths);
    generate->add_option("--seed", seed, "the catalogue's seed")->capture_default_str();
    generate->add_option("--levels", levels, "how many levels")->capture_default_str();

    auto* check = app.add_subcommand("check", "validate every level and solve it in both pour modes");
    AddPaths(*check, paths);
    auto* dump = app.add_subcommand("dump", "print the deciphered catalogue");
    AddPaths(*dump, paths);

    bool oneBall = false;
    // Takes no paths, as its boards come from standard input and not from the catalogue.
    auto* solve =
        app.add_subcommand("solve", "solve boards read a line each (a JSON array of rows, top first)");
    solve->add_flag("--one-ball", oneBall, "every move carries one ball");

    auto* curve = app.add_subcommand("curve", "print the difficulty curve of the catalogue as SVG");
    AddPaths(*curve, paths);

    int startLevel = 100;
    int maxLevel = 200;
    int trials = 20;
    std::string out = "heuristic_adjustments.json";
    auto* tune =
        app.add_subcommand("tune", "try random solver weights on catalogue levels and keep the results");
    AddPaths(*tune, paths);
    tune->add_option("--start", startLevel, "first level of a trial")->capture_default_str();
    tune->add_option("--max", maxLevel, "last level of a trial")->capture_default_str();
    tune->add_option("--trials", trials, "how many weight sets to try")->capture_default_str();
    tune->add_option("--out", out, "the stored weight sets (read, then extended)")->capture_default_str();

    // The macro returns from `main` with the parser's exit code on a bad command line or a help
    // request. The variables bound above hold the user's values only after this line.
    CLI11_PARSE(app, argc, argv);
    // A subcommand converts to true when it was given on the command line.
    if (*generate) {
        return Generate(paths, seed, levels);
    }
    if (*check) {
        return Check(paths);
    }
    if (*dump) {
        return Dump(paths);
    }
    if (*solve) {
        return Solve(oneBall);
    }
    if (*curve) {
        return Curve(paths);
    }
    // Reached only for `tune`, the one subcommand left. A new subcommand needs its own test above
    // this line, or choosing it would start a tuning run.
    return Tune(paths, startLevel, maxLevel, trials, out);
}
