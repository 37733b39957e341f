/*
 * Turns one master seed into a list of levels: each number gets a plan, boards are dealt for that
 * plan, solved and scored, and the plan's role decides which scored board wins. Every random draw
 * starts from a seed derived from the master seed, the level number and a purpose, so no draw
 * depends on how many came before it. The set of signatures does carry over from level to level,
 * so levels must be made in ascending order, and a different choice for one level can change later
 * ones. The text form is a separate last step that only reads the finished levels.
 */
#include "tools/catalogue/generator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "puzzle/levels/board_signature.h"
#include "puzzle/levels/level_validator.h"
#include "puzzle/solver/solver.h"
#include "tools/catalogue/careless_play.h"
#include "tools/catalogue/rng.h"

namespace tj::catalogue {

namespace {

constexpr int kFirstFreeLevel = 4;  // levels 1 to 3 belong to the tutorial
constexpr int kRampEnd = 150;       // the first 12-colour, 14-bottle board
constexpr int kRepeatStart = 500;   // from here on levels repeat for ever: a steady mix
constexpr int kFirstHiddenLevel = 60;
constexpr int kCarelessGames = 40;
constexpr std::size_t kNormalBudget = 60000;
constexpr std::size_t kOneBallBudget = 150000;
constexpr int kMaxAttempts = 400;

// Candidates use `kCandidate` plus the attempt, which is 100 to 499 with 400 attempts. A new
// purpose must stay outside that range and differ from 1 and 2, or two draws of a level would
// share a seed.
enum Purpose : std::uint64_t { kSize = 1, kLayout = 2, kCandidate = 100 };

// The tutorial levels, exactly as the scripted tutorial points at them.
const std::vector<std::vector<std::vector<int>>> kTutorial = {
    {{0, 0, 1, 1}, {0, 0, 1, 1}},
    {{0, 1, 2, 2}, {0, 1, 1, 1}, {0, 0, 2, 2}},
    {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}},
};

// Both ends are included: 7 and 9 can give 7, 8 or 9. Each call starts a fresh generator, so one
// seed yields one draw, and a second choice for the same level needs its own purpose.
int Pick(std::uint64_t seed, int low, int high) {
    Rng rng(seed);
    return low + rng.Below(high - low + 1);
}

// Deals 4 balls of each colour into the bottles: full bottles and whole empty ones, or with the empty places
// spread. Rows come out top first.
std::vector<std::vector<int>> Deal(const LevelPlan& plan, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<int> balls;
    for (int color = 1; color <= plan.Colors; ++color) {
        balls.insert(balls.end(), 4, color);
    }
    // A Fisher-Yates shuffle written out, because the standard library does not fix which order
    // `std::shuffle` gives for a seed. `Below(i + 1)` can return `i` itself, so a ball may stay
    // where it is.
    for (int i = static_cast<int>(balls.size()) - 1; i > 0; --i) {
        std::swap(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(rng.Below(i + 1))]);
    }
    const int bottles = plan.Colors + plan.Empties;
    std::vector<int> counts(static_cast<std::size_t>(bottles), 4);
    if (plan.Spread) {
        // The counter moves only when a place is really freed; a draw that hits an already empty
        // bottle is repeated. The counts therefore add up to the number of balls: 5 colours and 2
        // empties make 28 places, 8 are freed and 20 remain for 20 balls.
        for (int removed = 0; removed < 4 * plan.Empties;) {
            auto& count = counts[static_cast<std::size_t>(rng.Below(bottles))];
            if (count > 0) {
                --count;
                ++removed;
            }
        }
    } else {
        std::fill(counts.begin() + plan.Colors, counts.end(), 0);
    }
    std::vector<std::vector<int>> rows;
    std::size_t next = 0;
    for (const int count : counts) {
        std::vector<int> row(4, 0);
        for (int slot = 0; slot < count; ++slot) {
            // Fills from the bottom, index 3, upwards, so empty places end up on top: two balls
            // give {0, 0, second, first}.
            row[static_cast<std::size_t>(3 - slot)] = balls[next++];
        }
        rows.push_back(row);
    }
    return rows;
}

bool HasFinishedBottle(const std::vector<std::vector<int>>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const std::vector<int>& row) {
        // A zero on top rules a row out, so an empty bottle does not count as finished although
        // its entries are all equal.
        return row[0] != 0 && std::all_of(row.begin(), row.end(), [&](int code) { return code == row[0]; });
    });
}

// Hides every ball of a full bottle below its top run: the first mark names the top colour, as the rules ask.
std::vector<std::vector<int>> WithHiddenMarks(const std::vector<std::vector<int>>& rows) {
    std::vector<std::vector<int>> marked;
    for (const auto& row : rows) {
        const bool full = std::none_of(row.begin(), row.end(), [](int code) { return code == 0; });
        if (!full) {
            marked.push_back(row);
            continue;
        }
        // The first four entries are what the player is shown, the last four the real balls.
        // `below` stays set once the colour changes, so a deeper ball of the top colour is hidden
        // too: {2, 2, 1, 2} becomes {2, 2, -1, -1, 2, 2, 1, 2}.
        std::vector<int> out(8);
        bool below = false;
        for (std::size_t entry = 0; entry < 4; ++entry) {
            below = below || row[entry] != row[0];
            out[entry] = below ? -1 : row[entry];
            out[entry + 4] = row[entry];
        }
        marked.push_back(out);
    }
    return marked;
}

}  // namespace

LevelPlan PlanLevel(int level, std::uint64_t seed) {
    LevelPlan plan;
    plan.Number = level;
    if (level < kFirstFreeLevel) {
        plan.Kind = Role::Tutorial;
        plan.Candidates = 0;
        return plan;
    }
    plan.Kind = level % 5 == 0 ? Role::Hard : (level % 5 == 1 ? Role::Easy : Role::Normal);
    const std::uint64_t sizeSeed = SeedFor(seed, static_cast<std::uint64_t>(level), kSize);
    if (level <= kRampEnd) {
        // `t` runs from 0 at level 4 to 1 at level 150, so `base` climbs from 3 to 11, and level
        // 150, a hard one, gets 12. The tiny addend keeps a product that rounds to just under a
        // whole number from losing a colour.
        const double t = static_cast<double>(level - kFirstFreeLevel) / (kRampEnd - kFirstFreeLevel);
        const int base = 3 + static_cast<int>(std::floor(8.0 * std::pow(t, 0.9) + 1e-9));
        plan.Colors =
            plan.Kind == Role::Hard ? base + 1 : (plan.Kind == Role::Easy ? std::max(3, base - 1) : base);
        if (level == kFirstFreeLevel) {
            plan.Colors = 3;
        }
    } else if (level < kRepeatStart) {
        plan.Colors = plan.Kind == Role::Hard
                          ? 12
                          : (plan.Kind == Role::Easy ? Pick(sizeSeed, 7, 9) : Pick(sizeSeed, 10, 12));
    } else {
        plan.Colors = plan.Kind == Role::Hard
                          ? Pick(sizeSeed, 11, 12)
                          : (plan.Kind == Role::Easy ? Pick(sizeSeed, 6, 8) : Pick(sizeSeed, 8, 12));
    }
    plan.Colors = std::clamp(plan.Colors, 3, 12);
    plan.Empties = 2;
    plan.Spread =
        plan.Kind == Role::Easy && Pick(SeedFor(seed, static_cast<std::uint64_t>(level), kLayout), 0, 1) == 1;
    // 60 leaves 4 when divided by 8, so the marked levels are 60, 68, 76 and so on.
    plan.Hidden = level >= kFirstHiddenLevel && level % 8 == 4;
    plan.Candidates = plan.Kind == Role::Hard ? 10 : 5;
    return plan;
}

// `out` is written only after both solves succeed; on false it keeps what the caller put there. A
// stuck rate of 0.4 with a line of 30 moves scores 50. The one-ball moves and the position counts
// are recorded but do not enter the score.
bool MeasureDifficulty(const std::vector<std::vector<int>>& rows, std::uint64_t seed, Difficulty& out) {
    const solver::Grid grid = solver::GridFromRows(rows);
    solver::Solver solver;
    solver::SolveOptions normal;
    normal.maxPositions = kNormalBudget;
    const auto line = solver.Solve(grid, normal);
    if (!line.Solved) {
        return false;
    }
    solver::SolveOptions oneBall;
    oneBall.oneBall = true;
    oneBall.maxPositions = kOneBallBudget;
    const auto oneBallLine = solver.Solve(grid, oneBall);
    if (!oneBallLine.Solved) {
        return false;
    }
    const CarelessPlay play = PlayCarelessly(grid, false, kCarelessGames, seed);
    out.StuckRate = play.StuckRate();
    out.Moves = static_cast<int>(line.Moves.size());
    out.OneBallMoves = static_cast<int>(oneBallLine.Moves.size());
    out.Positions = line.Positions;
    out.OneBallPositions = oneBallLine.Positions;
    out.Score = 50.0 * out.StuckRate + out.Moves;
    return true;
}

std::vector<GeneratedLevel> GenerateCatalogue(std::uint64_t seed, int levels,
                                              const std::function<void(const GeneratedLevel&)>& progress) {
    std::vector<GeneratedLevel> catalogue;
    std::set<std::string> signatures;
    for (int number = 1; number <= levels; ++number) {
        GeneratedLevel level;
        level.Plan = PlanLevel(number, seed);
        if (level.Plan.Kind == Role::Tutorial) {
            // The table must hold a board for each number below `kFirstFreeLevel`; raising that
            // constant without adding boards would index past its end.
            level.Rows = kTutorial[static_cast<std::size_t>(number - 1)];
            level.Seed = number;
            (void)MeasureDifficulty(level.Rows, SeedFor(seed, static_cast<std::uint64_t>(number), kCandidate),
                                    level.Measured);
            signatures.insert(BoardSignature(level.Rows));
            catalogue.push_back(level);
            progress(catalogue.back());
            continue;
        }

        std::vector<GeneratedLevel> candidates;
        for (int attempt = 0;
             attempt < kMaxAttempts && static_cast<int>(candidates.size()) < level.Plan.Candidates;
             ++attempt) {
            const std::uint64_t candidateSeed = SeedFor(seed, static_cast<std::uint64_t>(number),
                                                        kCandidate + static_cast<std::uint64_t>(attempt));
            GeneratedLevel candidate = level;
            // Keeps the top 31 bits, which fit a non-negative int. The recorded number labels the
            // board but cannot deal it again, as the lower bits are gone.
            candidate.Seed = static_cast<int>(candidateSeed >> 33);
            candidate.Rows = Deal(level.Plan, candidateSeed);
            if (HasFinishedBottle(candidate.Rows) || !LevelValidator::IsValidNumberOfColors(candidate.Rows)) {
                continue;
            }
            const std::string signature = BoardSignature(candidate.Rows);
            // `signatures` holds only boards already chosen, so the candidates of this level must
            // be compared with each other separately. This comes before measuring because the two
            // solves and forty games are the costly part.
            if (signatures.contains(signature) ||
                std::any_of(candidates.begin(), candidates.end(), [&](const GeneratedLevel& other) {
                    return BoardSignature(other.Rows) == signature;
                })) {
                continue;
            }
            if (!MeasureDifficulty(candidate.Rows, candidateSeed, candidate.Measured)) {
                continue;
            }
            candidates.push_back(std::move(candidate));
        }
        if (candidates.empty()) {
            continue;  // no board found: the catalogue check reports the missing level
        }
        // Stable, so boards with equal scores keep the order they were dealt in and the pick does
        // not depend on the library's sort.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const GeneratedLevel& a, const GeneratedLevel& b) {
                             return a.Measured.Score < b.Measured.Score;
                         });
        // The lowest score for easy, the highest for hard, otherwise the middle: five candidates
        // give index 2, and four also give 2, the upper of the middle pair.
        const std::size_t pick = level.Plan.Kind == Role::Easy   ? 0
                                 : level.Plan.Kind == Role::Hard ? candidates.size() - 1
                                                                 : candidates.size() / 2;
        GeneratedLevel chosen = std::move(candidates[pick]);
        // The signature is taken before the marks are added, since the comparisons above are made
        // on plain rows of four.
        signatures.insert(BoardSignature(chosen.Rows));
        if (chosen.Plan.Hidden) {
            chosen.Rows = WithHiddenMarks(chosen.Rows);
        }
        catalogue.push_back(std::move(chosen));
        progress(catalogue.back());
    }
    return catalogue;
}

std::string CatalogueText(const std::vector<GeneratedLevel>& levels) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const GeneratedLevel& level = levels[i];
        text += "{\"l\":\"" + std::to_string(level.Plan.Number) + "\",\"s\":\"" + std::to_string(level.Seed) +
                "\",\"d\":[";
        for (std::size_t row = 0; row < level.Rows.size(); ++row) {
            text += row == 0 ? "[" : ",[";
            for (std::size_t entry = 0; entry < level.Rows[row].size(); ++entry) {
                text += (entry == 0 ? "\"" : ",\"") + std::to_string(level.Rows[row][entry]) + "\"";
            }
            text += "]";
        }
        // The last record gets no comma, which keeps the array valid JSON; an empty list still
        // yields an opening and a closing bracket.
        text += i + 1 < levels.size() ? "]},\n" : "]}\n";
    }
    return text + "]\n";
}

}  // namespace tj::catalogue
