/*
 * Checks the analytics system from the bus down to its file: launch and session questions, logged
 * events, time played and the first-open stamp, and then the bounded JSON lines file on its own.
 * Events enter through shortcuts or commands and come out twice, in the in-memory list of this
 * launch and as lines of analytics.jsonl. Relaunch starts the game again over the same store, so
 * what a test finds afterwards is what was really saved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/bus/analytics.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/initializer_events.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/variables/variable_kinds.h"
#include "services/analytics/analytics_system.h"
#include "services/analytics/json_lines_file.h"
#include "services/analytics/launch_record.h"
#include "tests/services/services_fixture.h"

namespace tj {
namespace {

constexpr const char* kAnalytics = R"(
- type: AnalyticsSystem
  name: AnalyticsSystem
  saveInterval: 10
)";

// Parses each line as a JSON document of its own. A broken or half-written line throws, which
// fails the test that reads it.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class AnalyticsTest : public ServicesTest {
protected:
    bool Ask(const Command& command) { return Bus().Execute<bool>(command); }
    int Count(const Command& command) { return Bus().Execute<int>(command); }
};

TEST_F(AnalyticsTest, LaunchQuestionsAreAnsweredFromTheStoredVersion) {
    LoadAssets(kAnalytics);
    EXPECT_TRUE(Ask(AnalyticsCommands::IsLaunchAfterInstall));
    EXPECT_FALSE(Ask(AnalyticsCommands::IsLaunchAfterUpgrade));
    EXPECT_EQ(Count(AnalyticsCommands::GetSessionCount), 1);

    // The same version runs again, so it is neither an install nor an upgrade, but the session
    // count still rises.
    Relaunch(kAnalytics);
    EXPECT_FALSE(Ask(AnalyticsCommands::IsLaunchAfterInstall));
    EXPECT_FALSE(Ask(AnalyticsCommands::IsLaunchAfterUpgrade));
    EXPECT_EQ(Count(AnalyticsCommands::GetSessionCount), 2);

    // An older copy of the game ran last.
    store->SetText(LaunchRecord::kVersionKey, "0.0.1");
    // The changed version has to be written out before the relaunch, which goes by what is stored.
    ASSERT_TRUE(store->Flush());
    Relaunch(kAnalytics);
    EXPECT_FALSE(Ask(AnalyticsCommands::IsLaunchAfterInstall));
    EXPECT_TRUE(Ask(AnalyticsCommands::IsLaunchAfterUpgrade));
    EXPECT_EQ(Count(AnalyticsCommands::GetSessionCount), 3);

    // The upgrade is answered for the one launch only.
    Relaunch(kAnalytics);
    // The previous launch recorded the current version in place of 0.0.1, so there is no
    // difference left to report.
    EXPECT_FALSE(Ask(AnalyticsCommands::IsLaunchAfterUpgrade));
}

TEST_F(AnalyticsTest, TheLaunchQuestionsWaitingForAHandlerAreAnsweredWhenItIsRegistered) {
    auto& bus = Facade::CreateInstance(*world);
    // Optional, so that "not answered yet" can be told from an answer of false.
    std::optional<bool> install;
    bus.ExecuteLazy<bool>(AnalyticsCommands::IsLaunchAfterInstall, {},
                          [&](bool answer) { install = answer; });
    EXPECT_FALSE(install.has_value());
    // Loading the assets registers the handler, and the waiting question is answered during this
    // call, with no Step needed.
    LoadAssets(kAnalytics);
    EXPECT_EQ(install, true);
}

TEST_F(AnalyticsTest, EventsReachTheSinkInOrderAndTheFileAsJsonLines) {
    LoadAssets(kAnalytics);
    CustomAnalyticsShortcuts::LogEvent(*world, "loading_start", {Parameter("loading_sequence_id", "abc")});
    CustomAnalyticsShortcuts::LogEvent(
        *world, "level_start", {Parameter("level", 12), Parameter("ratio", 0.5), Parameter("lang", "en")});
    CustomAnalyticsShortcuts::LogEvent(*world, "bare");
    Bus().Execute(AnalyticsCommands::TutorialCompleted, TutorialCompletedParameters{"pour"});
    CustomAnalyticsShortcuts::SetUserProperty(*world, "segment", "a");

    const auto& events = Asset<AnalyticsSystem>("AnalyticsSystem").LaunchEvents();
    // Four, not five: the tutorial command becomes an event named from its parameter, while the
    // user property goes to the file but is not an event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "loading_start");
    EXPECT_EQ(events[1].parameters[0], Parameter("level", 12));
    EXPECT_EQ(events[2].name, "bare");
    EXPECT_EQ(events[3].name, "tutorial_pour");
    EXPECT_EQ(world->Find<AnalyticsSystem>(), &Asset<AnalyticsSystem>("AnalyticsSystem"));

    const auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[1]["parameters"]["level"], 12);
    EXPECT_EQ(lines[1]["parameters"]["ratio"], 0.5);
    EXPECT_EQ(lines[1]["parameters"]["lang"], "en");
    // An event without parameters leaves the key out altogether instead of writing an empty
    // object.
    EXPECT_FALSE(lines[2].contains("parameters"));
    EXPECT_EQ(lines[4]["userProperty"], "segment");
}

TEST_F(AnalyticsTest, LongTextsAreCutToOneHundredCharactersWithAnError) {
    LoadAssets(kAnalytics);
    CustomAnalyticsShortcuts::LogEvent(*world, "long", {Parameter("text", std::string(130, 'x'))});
    const auto& event = Asset<AnalyticsSystem>("AnalyticsSystem").LaunchEvents().back();
    // The 130 characters are cut to the first 100 and the event is still logged; the error only
    // tells of the loss.
    EXPECT_EQ(std::get<std::string>(event.parameters[0].parameterValue), std::string(100, 'x'));
    EXPECT_TRUE(Logged("longer than 100 characters"));
}

TEST_F(AnalyticsTest, TimePlayedCountsRunningSecondsOnlyAndSurvivesTheLaunch) {
    LoadAssets(kAnalytics);
    Step(0.25, 20);  // 5 s
    EXPECT_EQ(Count(AnalyticsCommands::GetTimeSpent), 5);

    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, true);
    // Another 5 s pass while paused and must not be counted. The 2 s after the return, 8 steps of
    // 0.25, bring the total to 7.
    Step(0.25, 20);
    EXPECT_EQ(Count(AnalyticsCommands::GetTimeSpent), 5);
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, false);
    Step(0.25, 8);
    EXPECT_EQ(Count(AnalyticsCommands::GetTimeSpent), 7);

    // Quitting writes what was counted since the last save.
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationQuit);
    Relaunch(kAnalytics);
    EXPECT_EQ(Count(AnalyticsCommands::GetTimeSpent), 7);
}

TEST_F(AnalyticsTest, TheFirstOpenIsStampedOnceTheSavesAreInAndKeptAfterwards) {
    const std::string data = R"(
- {type: IntVariable, name: FirstOpenTime, default: 0}
- {type: QuorvelGameData, name: AnalyticsSave, fileId: analytics, saveOnChange: true, dataVariables: [FirstOpenTime]}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [AnalyticsSave]}
- {type: StorageSystem, name: StorageSystem}
- {type: AnalyticsSystem, name: AnalyticsSystem, storageSystem: StorageSystem, firstOpenTime: FirstOpenTime}
)";
    // Runs a complete launch, also for the first one. Storage is initialized before the steps,
    // because the stamp may be set only once the saved values are in; otherwise a later launch
    // could not see that one exists.
    const auto launch = [&] {
        Relaunch(data);
        Asset<StorageSystem>("StorageSystem").Initialize();
        Step();
        Step();  // the stamp is written with the next save check
    };
    launch();
    const int first = Asset<IntVariable>("FirstOpenTime").Value();
    EXPECT_EQ(first, static_cast<int>(clock.UnixSeconds()));
    // One day later, a stamp taken again would differ by 86400 s, so an equal value proves that
    // the first was kept.
    clock.Advance(86400);
    launch();
    EXPECT_EQ(Asset<IntVariable>("FirstOpenTime").Value(), first);
}

TEST(JsonLinesFile, StaysWithinItsBoundByRotating) {
    testing::TempFolder folder;
    constexpr std::uintmax_t kBound = 1000;
    JsonLinesFile file(folder / "events.jsonl", kBound);
    const std::string line(99, 'a');  // 100 bytes with its newline
    for (int i = 0; i < 35; ++i) {
        // 90 letters, four digits and the newline make 95 bytes. Ten lines fill 950, and an
        // eleventh would reach 1045, so the file rotates after every ten lines. After 35 lines the
        // current file holds 1030 to 1034 and the rotated one 1020 to 1029.
        ASSERT_TRUE(file.Append(line.substr(0, 90) + std::to_string(1000 + i)));
        EXPECT_LE(std::filesystem::file_size(file.File()), kBound);
    }
    EXPECT_EQ(file.RotatedFile().filename(), "events.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(file.RotatedFile()), kBound);
    // The newest line is the last of the current file; the oldest lines are gone.
    const auto current = testing::ReadBytes(file.File());
    EXPECT_EQ(current.substr(current.size() - 5), "1034\n");
    // 1009 is the last line of the first ten, so its absence shows that only one rotated file is
    // kept and each rotation replaces it.
    EXPECT_EQ(testing::ReadBytes(file.RotatedFile()).find("1009"), std::string::npos);

    // Reopening continues the file with its size counted.
    JsonLinesFile reopened(folder / "events.jsonl", kBound);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(reopened.Append(line));
    }
    EXPECT_LE(std::filesystem::file_size(reopened.File()), kBound);
}

TEST(JsonLinesFile, ALineLongerThanTheBoundStandsAlone) {
    testing::TempFolder folder;
    JsonLinesFile file(folder / "events.jsonl", 10);
    ASSERT_TRUE(file.Append("short"));
    // With its newline this line takes 33 bytes against a bound of 10. It is neither cut nor
    // dropped: the 6 bytes already there are rotated away and the line gets a file to itself, the
    // one case where the bound is exceeded.
    ASSERT_TRUE(file.Append("a line far longer than ten bytes"));
    EXPECT_EQ(testing::ReadBytes(file.File()), "a line far longer than ten bytes\n");
    EXPECT_EQ(testing::ReadBytes(file.RotatedFile()), "short\n");
}

}  // namespace
}  // namespace tj
