/*
 * Launches a world holding one service asset at a time and questions it over the bus. The QA
 * checks vary the asset's device list and the settings between launches, while the sheet parser is
 * called statically and needs no world. The attribution check subscribes, steps one frame, then
 * compares the event, the tracked list and the file in the test's folder.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/contracts/service_commands.h"
#include "services/attribution/attribution_system.h"
#include "services/qa/games_manager_system.h"
#include "tests/services/services_fixture.h"

namespace tj {
namespace {

constexpr const char* kSettings = R"(
qa.everyDevice: false
qa.sheetAddress: ""
)";

class AttributionQATest : public ServicesTest {};

TEST_F(AttributionQATest, NoDeviceIsAQADeviceUnlessListedOrEveryDeviceIsSwitchedOn) {
    UseSettings(kSettings);
    LoadAssets("- {type: GamesManagerSystem, name: GamesManagerSystem, qaDevices: [someone-else]}");
    EXPECT_FALSE(Bus().Execute<bool>(GamesManagerCommands::IsQADevice));

    // The fixture's device outlives each world, so the install id written into this list is still
    // the device's id after the relaunch.
    Relaunch("- {type: GamesManagerSystem, name: GamesManagerSystem, qaDevices: [someone-else, " +
             device->InstallId() + "]}");
    EXPECT_TRUE(Bus().Execute<bool>(GamesManagerCommands::IsQADevice));

    // The list is left out of this launch, so the override alone has to turn the answer to true.
    settings->ApplyOverride("qa.everyDevice=true");
    Relaunch("- {type: GamesManagerSystem, name: GamesManagerSystem}");
    EXPECT_TRUE(Bus().Execute<bool>(GamesManagerCommands::IsQADevice));
}

TEST(QADeviceSheet, ListsADeviceByItsAdvertisingIdInTheThirdColumn) {
    // A carriage return after id-1 and spaces around id-2 must be trimmed before comparing. The
    // last line has no tabs and so no third column, which keeps id-3 unlisted. The header's own
    // title and an empty id must not match either.
    const std::string sheet =
        "Device\tOS\tAdvertising id\n"
        "Pixel\tAndroid 14\tid-1\r\n"
        "Laptop\tLinux\t id-2 \n"
        "broken line without tabs id-3\n";
    struct Case {
        const char* id;
        bool listed;
    };
    const std::array cases = {Case{"id-1", true}, Case{"id-2", true}, Case{"id-3", false},
                              Case{"Advertising id", false}, Case{"", false}};
    for (const auto& test : cases) {
        EXPECT_EQ(GamesManagerSystem::SheetLists(sheet, test.id), test.listed) << test.id;
    }
}

TEST_F(AttributionQATest, AttributionAnswersAFrameAfterStartAndTracksEventsToItsFile) {
    LoadAssets("- {type: AttributionSystem, name: AttributionSystem}");
    std::vector<AttributionUpdate> updates;
    Trackable holder;
    Bus().AddSubscriber<AttributionUpdate>(
        AttributionEvents::OnAttributionUpdate,
        [&](const AttributionUpdate& update) { updates.push_back(update); }, holder);
    // The answer waits for the first frame, so a subscriber added after the asset has loaded still
    // hears it.
    EXPECT_TRUE(updates.empty());
    Step();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].state, AttributionState::Final);
    EXPECT_FALSE(updates[0].changed);

    Bus().Execute(AttributionCommands::TrackEvent, std::string("new_level"));
    EXPECT_EQ(Asset<AttributionSystem>("AttributionSystem").TrackedEvents(),
              std::vector<std::string>{"new_level"});
    EXPECT_NE(testing::ReadBytes(folder / "attribution.jsonl").find("\"event\":\"new_level\""),
              std::string::npos);
    EXPECT_EQ(Bus().Execute<std::string>(AttributionCommands::GetAdvertisingId), device->InstallId());
}

}  // namespace
}  // namespace tj
