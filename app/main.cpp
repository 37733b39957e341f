/*
 * Reads the command line into LaunchOptions, builds a Game from them and returns the exit code of
 * its frame loop. Errors are sorted by where they arise: the parser's own go through cli.exit, a
 * malformed assignment returns 2, and a failure while the game is built or run prints its message
 * and returns 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/game.h"
#include "app/launch/launch_options.h"
#include "app/version.h"

namespace {

/// Reads the command line into launch options; prints help or the version and exits when asked.
tj::LaunchOptions ReadCommandLine(CLI::App& cli, int argc, char** argv) {
    tj::LaunchOptions options;
    std::string data;
    std::vector<std::string> settings;
    std::vector<std::string> remote;
    std::vector<std::string> store;
    std::uint64_t seed = 0;
    cli.add_option("--data", data, "Folder for saves and logs (default: $XDG_DATA_HOME/tint-jar)");
    cli.add_option("--set", settings, "Change a setting for this launch: NAME=VALUE (repeatable)");
    cli.add_option("--remote", remote,
                   "Answer a remote configuration name with a text: NAME=TEXT (repeatable)");
    cli.add_option("--store", store, "Start as if an earlier run had stored KEY=TEXT (repeatable)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random source");
    cli.set_version_flag("--version", std::string("Tint Jar ") + tj::kGameVersion);
    cli.parse(argc, argv);
    // An empty folder text counts as not given, so dataDir stays unset.
    if (!data.empty()) {
        options.dataDir = data;
    }
    for (const auto& text : settings) {
        options.settings.push_back(tj::SplitAssignment("--set", text));
    }
    for (const auto& text : remote) {
        options.remote.push_back(tj::SplitAssignment("--remote", text));
    }
    for (const auto& text : store) {
        options.store.push_back(tj::SplitAssignment("--store", text));
    }
    // The count tells "--seed 0" from no seed at all, which the value alone cannot; without the
    // option the game draws a random seed.
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing may leave main: an escaping exception would end the game without a word of why.
    try {
        CLI::App cli("Tint Jar: pour the balls until every bottle holds one colour.", "tint-jar");
        tj::LaunchOptions launch;
        try {
            launch = ReadCommandLine(cli, argc, argv);
        } catch (const CLI::ParseError& error) {
            // Help and version requests also arrive as a ParseError; exit prints the fitting text
            // and returns 0 for them, and a nonzero code for real parse errors.
            return cli.exit(error);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tint-jar: %s\n", error.what());
            return 2;
        }
        // argv[0] is the path from which the game searches for its asset folders.
        tj::Game game({.launch = launch, .executable = argv[0]});
        return game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tint-jar: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "tint-jar: stopped by an unknown error\n");
    }
    return 1;
}
