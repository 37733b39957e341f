/*
 * Tests the preset selector against a real HTTP server on the loopback address, run on a thread of
 * its own. Launch wires a fresh world to an HTTP client and that server, OpenSelector shows the
 * popup and waits for the answer, and the tests then filter, choose, clear or restart through the
 * input path. The chosen preset is checked in the plain preference store. Game time stays under
 * the test's control, while the request itself takes real time.
 */
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "framework/contracts/service_commands.h"
#include "framework/remote/remote_config_system.h"
#include "framework/shell/qa/ui_preset_selector.h"
#include "platform/net/http_client.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

constexpr const char* kPresetsPath = "/gamesmanager/v1/remote_config/tint-jar/presets";
constexpr const char* kSelector = "PresetSelectorPopup/Panel";

/// The developer backend on 127.0.0.1: answers the preset list with what the test sets.
class PresetServer {
public:
    PresetServer() {
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            // HTTP clients commonly honour these variables, and a proxy could catch the requests
            // meant for 127.0.0.1. The change holds for the whole test process.
            unsetenv(name);
        }
        _server.Get(kPresetsPath, [this](const httplib::Request&, httplib::Response& response) {
            // This handler runs on a server thread while Answer is called from the test's thread,
            // so both take the lock.
            std::lock_guard lock(_mutex);
            response.status = _status;
            response.set_content(_body, "application/json");
        });
        // One request per connection, so no idle kept-alive connection holds a worker when the
        // server stops.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, so test programs can run side by side. Binding before the
        // thread starts means the port is known by the time Address is called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Return only once the server is accepting, so that the first request finds it and the
        // destructor has a running server to stop.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~PresetServer() {
        // Stopping makes listen_after_bind return; without that the join would wait for ever.
        _server.stop();
        _thread.join();
    }
    // The thread and the handler hold this, so the object must stay where it was built.
    PresetServer(const PresetServer&) = delete;
    PresetServer& operator=(const PresetServer&) = delete;

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    // Guards _status and _body.
    std::mutex _mutex;
    int _status = 200;
    std::string _body = "[]";
};

/// Says whether this is a QA device, as the developer tools' handler does.
class QaDevice final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<GamesManagerCommands>(); }
    // Answers true to whatever command it gets, so having this subsystem on the bus is what makes
    // the device a QA device.
    std::any ExecuteCommand(const Command&, const std::any&) override { return true; }
};

// Handed to Open as extra data. Open loads these assets but does not initialize the
// RemoteConfigSystem among them.
constexpr const char* kRemoteConfig = R"y(
- {type: QuorvelGameConfig_RemoteConfig, name: GameConfig_RemoteConfig, objects: []}
- {type: RemoteConfigSystem, name: RemoteConfigSystem}
)y";

class PresetSelectorTest : public ShellSceneTest {
protected:
    /// A launch with the preset selector in its scene, on a device that is a QA device or not.
    void Launch(bool qaDevice) {
        // Cleared before the client goes, so access never points at a destroyed client while the
        // old world is torn down.
        access.http = nullptr;
        client.reset();  // it answers through the world's queue, so it goes before the world does
        access.qaBackend = server.Address();
        Open({}, kRemoteConfig);
        // Needs the queue of the world that Open has just built, and has to be in access before
        // the selector's prefab is instantiated.
        client = std::make_unique<HttpClient>(world->Queue());
        access.http = client.get();
        world->Instantiate("shell/qa_presets", *scene);
        if (qaDevice) {
            Bus().AddSystem<QaDevice>();
        }
        Step();
    }
    void OpenSettings() {
        Tap("Screens/Home/Menu/Safe/TopBar/Settings");
        Run(0.5);
    }
    UI_PresetSelector& Selector() { return *At(kSelector).GetComponent<UI_PresetSelector>(); }
    /// Opens the selector and waits for the backend's answer (real time: the request runs on its own
    /// thread; the guard only keeps a broken test from hanging).
    void OpenSelector() {
        Asset<UIStateBase>("PresetSelector").Activate();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The label can be read even when its node is inactive, so a hidden status line ends the
        // wait as well as a changed text.
        while (Text(std::string(kSelector) + "/Content/Status") == "Loading the presets..." &&
               At(std::string(kSelector) + "/Content/Status").ActiveSelf() &&
               std::chrono::steady_clock::now() < limit) {
            // Updating by zero seconds lets the world take in the answer without moving game time.
            world->Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Run(0.5);
    }
    [[nodiscard]] std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : At(std::string(kSelector) + "/Content/List").Children()) {
            // Rows replaced by a new filter can still be among the children while they wait to be
            // destroyed.
            if (!row->IsDestroying()) {
                rows.push_back(row->Name());
            }
        }
        return rows;
    }

    // Members go in reverse order, client before server, and both before the base class releases
    // the world, so the client does not outlive its queue.
    PresetServer server;
    std::unique_ptr<HttpClient> client;
};

TEST_F(PresetSelectorTest, OnlyAQaDeviceSeesTheWayToThePresets) {
    Launch(false);
    OpenSettings();
    EXPECT_FALSE(At("SettingsPopup/Panel/Content/Developer").ActiveSelf());
    Launch(true);
    OpenSettings();
    EXPECT_TRUE(Reachable("SettingsPopup/Panel/Content/Developer/Presets"));
    Tap("SettingsPopup/Panel/Content/Developer/Presets");
    Run(0.5);
    EXPECT_EQ(Current(), "PresetSelector");
}

TEST_F(PresetSelectorTest, TheListFiltersAsTypedAndATapChoosesThePresetForTheNextStart) {
    server.Answer(200, R"(["easy-start", "Rich-Player", "rich-levels", 7, "no-ads"])");
    Launch(true);
    OpenSelector();
    // The 7 is not a string and is dropped; the names keep the backend's order and their case.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"easy-start", "Rich-Player", "rich-levels", "no-ads"}));
    EXPECT_FALSE(At(std::string(kSelector) + "/Content/Status").ActiveSelf());

    // Matching ignores case: RICH finds both Rich-Player and rich-levels.
    input->TextInput("RICH");
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Rich-Player", "rich-levels"}));
    Tap(std::string(kSelector) + "/Content/List/rich-levels");
    EXPECT_EQ(plainStore->Text(RemoteConfigSystem::kPresetKey), "rich-levels");
    EXPECT_EQ(Text(std::string(kSelector) + "/Content/Chosen/Name"), "rich-levels");

    input->TextInput("zzz");
    Step();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Text(std::string(kSelector) + "/Content/Status"), "No preset matches.");
    Tap(std::string(kSelector) + "/Content/Search");
    // Tapping the search field empties the filter, so the four names are back.
    EXPECT_EQ(Rows().size(), 4u);

    Tap(std::string(kSelector) + "/Content/Clear");
    EXPECT_FALSE(plainStore->Has(RemoteConfigSystem::kPresetKey));
}

TEST_F(PresetSelectorTest, ALongListShowsItsFirstRowsAndAFailedOneSaysSo) {
    server.Answer(200, R"(["a1", "a2", "a3", "a4", "a5", "a6", "a7"])");
    Launch(true);
    OpenSelector();
    // Seven presets came, six rows are shown, and the status line tells of the rest.
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_EQ(Text(std::string(kSelector) + "/Content/Status"), "More presets: type to narrow the list.");

    // Opening the popup again asks the backend again, so the failure also has to remove the rows
    // of the first answer.
    server.Answer(500, "");
    Back();
    Run(0.5);
    OpenSelector();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Text(std::string(kSelector) + "/Content/Status"), "The presets could not be loaded.");
}

TEST_F(PresetSelectorTest, RestartForgetsThePlainPreferencesButTheChosenPreset) {
    server.Answer(200, R"(["rich-player"])");
    Launch(true);
    // Set after Launch, since the store does not exist before Open creates it. This is the entry
    // that the restart has to wipe.
    plainStore->SetText("AppKillDetection.Timestamp_quit", "1700000000");
    OpenSelector();
    Tap(std::string(kSelector) + "/Content/List/rich-player");
    Tap(std::string(kSelector) + "/Content/Restart");
    EXPECT_EQ(plainStore->Keys(), (std::vector<std::string>{RemoteConfigSystem::kPresetKey}));
    EXPECT_TRUE(Logged("Restarting on preset 'rich-player'"));
}

}  // namespace
}  // namespace tj
