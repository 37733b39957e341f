// Feeds hostile texts to the readers of everything the game takes from outside: the level catalogue, the
// remote override levels, the stored level state and every persistent variable of the real game (each is
// seeded with its own valid text). A reader may refuse a text; it must never crash, hang or let an
// exception out. Run it under the sanitizer build to catch memory faults:
//   build/sanitize/bin/fuzz --iterations 20000
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <deque>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/world.h"
#include "framework/variables/serialized_variable.h"
#include "puzzle/level/game_state_data.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/levels/overwrote_levels_json.h"
#include "tools/catalogue/catalogue_files.h"
#include "tools/fuzz/mutator.h"

namespace tj::fuzz {
namespace {

/// What one target saw: texts fed, and the exceptions that got out (each a fault).
struct Tally {
    std::string name;
    long long fed = 0;
    std::vector<std::string> escaped;
};

template <typename Read>
void Feed(Tally& tally, const std::string& text, Read read) {
    ++tally.fed;
    try {
        read(text);
    } catch (const std::exception& error) {
        if (tally.escaped.size() < 5) {
            tally.escaped.push_back(
                fmt::format("{} (text of {} bytes: {:.80})", error.what(), text.size(), text));
        }
    }
}

/// A few records of the real catalogue, so that mutations start from the real form.
std::string CatalogueSample(const std::string& asset, const std::string& keys) {
    std::string error;
    auto text = catalogue::ReadCatalogueText(asset, keys, error);
    if (!text) {
        throw std::runtime_error("cannot read the catalogue: " + error);
    }
    constexpr std::size_t kSampleBytes = 6000;
    return text->substr(0, kSampleBytes);
}

int Run(long long iterations, std::uint64_t seed, const std::string& asset, const std::string& keys,
        const std::string& only) {
    auto wanted = [&](const char* target) { return only.empty() || only == target; };
    Mutator mutator(seed);
    std::deque<Tally> tallies;  // stable references to each tally

    Tally& levels = tallies.emplace_back(Tally{"level catalogue"});
    const std::string sample = CatalogueSample(asset, keys);
    Tally& overrides = tallies.emplace_back(Tally{"override levels"});
    const std::string overrideSample =
        R"({"overwroteLevels":[{"Level":3,"Seed":7,"Bottles":[[0,0,1,1],[0,0,1,1],[0,0,0,0]]}]})";
    Tally& states = tallies.emplace_back(Tally{"stored level state"});

    // Every persistent variable of the real game, read as a save would be.
    LaunchOptions launch;
    launch.dataDir = std::filesystem::temp_directory_path() / fmt::format("tint-jar-fuzz-{}", seed);
    std::filesystem::remove_all(*launch.dataDir);
    launch.seed = seed;
    launch.now = 1767225600;
    Game game(Game::Options{launch, "/proc/self/exe", true, true});
    for (int frame = 0; frame < 120; ++frame) {
        game.Step(1.0 / 60);
    }
    const auto variables = game.GetWorld().Assets().All<SerializedVariable>();
    std::vector<std::string> valid;
    for (auto* variable : variables) {
        valid.push_back(variable->Serialized_Save());
    }
    std::string stateSample = valid.front();
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (variables[i]->Key().ends_with("CurrentLevelState")) {
            stateSample = valid[i];
        }
    }
    Tally& stored = tallies.emplace_back(Tally{fmt::format("stored variables ({})", variables.size())});

    for (long long i = 0; i < iterations; ++i) {
        if (wanted("levels"))
            Feed(levels, mutator.Mutate(sample), [&](const std::string& text) {
                LevelsDeserialization catalogue(text);
                for (int level = 1; level <= 12; ++level) {
                    (void)catalogue.GetLevel(level);
                }
            });
        if (wanted("overrides"))
            Feed(overrides, mutator.Mutate(overrideSample), [](const std::string& text) {
                if (auto parsed = ParseOverwroteLevels(text)) {
                    (void)OverwroteLevelsToText(*parsed);
                }
            });
        if (wanted("states"))
            Feed(states, mutator.Mutate(stateSample), [](const std::string& text) {
                if (auto state = GameStateFromText(text)) {
                    (void)GameStateToText(*state);
                }
            });
        const std::size_t which = mutator.Below(variables.size());
        if (wanted("stored"))
            Feed(stored, mutator.Mutate(valid[which]), [&](const std::string& text) {
                variables[which]->Serialized_Load(text);
                (void)variables[which]->Serialized_Save();
                variables[which]->Serialized_Load(valid[which]);
            });
        if (i % 500 == 499) {
            game.Step(1.0 / 60);  // the game goes on with what it was given
        }
    }

    int faults = 0;
    for (const auto& tally : tallies) {
        std::cout << fmt::format("{}: {} texts, {} let an exception out\n", tally.name, tally.fed,
                                 tally.escaped.size());
        for (const auto& escaped : tally.escaped) {
            std::cout << "  " << escaped << "\n";
        }
        faults += static_cast<int>(tally.escaped.size());
    }
    std::filesystem::remove_all(*launch.dataDir);
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tj::fuzz

int main(int argc, char** argv) {
    CLI::App app("Feeds hostile texts to the game's readers of levels and saves");
    long long iterations = 2000;
    std::uint64_t seed = 1;
    std::string asset = "assets/levels/levels.bytes";
    std::string keys = "assets/levels/levels.yaml";
    std::string only;
    app.add_option("--iterations", iterations, "texts per reader")->capture_default_str();
    app.add_option("--seed", seed, "the seed of the mutations")->capture_default_str();
    app.add_option("--asset", asset, "the enciphered catalogue")->capture_default_str();
    app.add_option("--keys", keys, "the catalogue's key settings")->capture_default_str();
    app.add_option("--only", only, "one reader: levels, overrides, states or stored");
    CLI11_PARSE(app, argc, argv);
    try {
        return tj::fuzz::Run(iterations, seed, asset, keys, only);
    } catch (const std::exception& error) {
        std::cerr << "fuzz: " << error.what() << "\n";
        return 2;
    }
}
