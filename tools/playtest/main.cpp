#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/playtest/playtest_driver.h"

/// The playtest driver: the real game on a stepped clock without a window, one command a line on standard
/// input, one JSON line each on standard output. Logs go to standard error.
/// Only building the command line stays outside the handlers below; a fault there is this tool's own.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App cli("Tint Jar playtest driver: reads commands a line from standard input.", "playtest");
    std::string data;
    std::vector<std::string> settings;
    std::vector<std::string> remote;
    std::vector<std::string> store;
    std::uint64_t seed = 1;
    double now = 0;
    cli.add_option("--data", data, "Folder for saves (default: a fresh temporary folder)");
    cli.add_option("--set", settings, "NAME=VALUE (repeatable)");
    cli.add_option("--remote", remote, "NAME=TEXT (repeatable)");
    cli.add_option("--store", store, "KEY=TEXT as if an earlier run had stored it (repeatable)");
    cli.add_option("--seed", seed, "Seed of the game's random source");
    auto* nowOption = cli.add_option("--now", now, "The date, as Unix seconds");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    try {
        tj::LaunchOptions launch;
        if (!data.empty()) {
            launch.dataDir = data;
        }
        for (const auto& text : settings) {
            launch.settings.push_back(tj::SplitAssignment("--set", text));
        }
        for (const auto& text : remote) {
            launch.remote.push_back(tj::SplitAssignment("--remote", text));
        }
        for (const auto& text : store) {
            launch.store.push_back(tj::SplitAssignment("--store", text));
        }
        launch.seed = seed;
        if (nowOption->count() > 0) {
            launch.now = now;
        }
        tj::PlaytestDriver driver(std::move(launch), argv[0]);
        std::string line;
        while (!driver.Quit() && std::getline(std::cin, line)) {
            std::cout << driver.Execute(line) << std::endl;
        }
        if (const auto& failure = driver.GetGame().Failure()) {
            std::fprintf(stderr, "playtest: %s\n", failure->c_str());
            return 1;
        }
        if (!driver.Quit()) {
            driver.Execute("quit");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 1;
    }
    return 0;
}
