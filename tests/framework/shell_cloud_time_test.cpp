/*
 * Syncs a CloudTimeSystem with a real HTTP server on the local machine and checks the offset,
 * status and events that result. Two kinds of time are involved: the network answers in real time,
 * while the world's time moves only when a test runs it. UpdateUntil therefore updates the world
 * by zero seconds until an answer arrives, and Run is kept for the time-out and the delayed
 * callback. The server's handler runs on other threads, so what it shares with the test is guarded
 * by a mutex.
 */
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "framework/bus/facade.h"
#include "framework/events/event_assets.h"
#include "framework/shell/time/cloud_time_subsystem.h"
#include "framework/shell/time/cloud_time_system.h"
#include "framework/shell/time/time_commands.h"
#include "framework/systems/platform_access.h"
#include "platform/net/http_client.h"
#include "platform/settings/settings.h"
#include "shell_fixture.h"

namespace tj {
namespace {

/// A world-time service on 127.0.0.1 that answers the game's path with whatever the test sets, or holds
/// every request until the test ends.
class WorldTimeServer {
public:
    WorldTimeServer() {
        // A proxy set in the environment could catch the requests meant for this machine. The
        // change applies to the whole process and is not undone.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        _server.Get(std::string(CloudTimeSystem::kPath),
                    [this](const httplib::Request&, httplib::Response& response) {
                        std::unique_lock lock(_mutex);
                        // Counted before the wait, so a test can see that a request has arrived
                        // while it is still being held.
                        ++_requests;
                        // Waiting gives up the mutex, so Answer and Requests can still get in.
                        // Status and body are read only afterwards, so a held request gets the
                        // answer set last.
                        _released.wait(lock, [this] { return !_hold; });
                        response.status = _status;
                        response.set_content(_body, "application/json");
                    });
        // Each connection serves one request and then closes, so no idle one is left to delay the
        // stop.
        _server.set_keep_alive_max_count(1);
        // Takes any free port, so tests running side by side do not collide. Binding happens
        // before the thread starts, which means _port is settled before Address is first called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Until the server runs, a request could come too early, and so could the stop() of a very
        // short test.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~WorldTimeServer() {
        // Lets go of held requests first. A handler still waiting would keep the server thread
        // from finishing, and join would hang.
        Answer(200, "{}");
        _server.stop();
        _thread.join();
    }
    // The handler and the thread both hold this object's address, so it must not be copied.
    WorldTimeServer(const WorldTimeServer&) = delete;
    WorldTimeServer& operator=(const WorldTimeServer&) = delete;

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
        // Setting an answer also ends a hold, and those who wait are woken to send it.
        _hold = false;
        _released.notify_all();
    }
    void Hold() {
        std::lock_guard lock(_mutex);
        _hold = true;
    }
    [[nodiscard]] int Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    // Guards _hold, _status, _body and _requests, and is mutable so that the const Requests can
    // lock it.
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _hold = false;
    int _status = 200;
    std::string _body = "{}";
    int _requests = 0;
};

class CloudTimeTest : public ShellTest {
protected:
    // The server is declared before the settings, so it is already listening when its address is
    // written into them.
    explicit CloudTimeTest(bool addressed = true)
        : settings(Settings::FromText(
              "time.worldTimeAddress: \"" + (addressed ? server.Address() : std::string()) + "\"",
              "test settings")) {
        // HttpClient, PlatformAccess and Settings are in place before the CloudTimeSystem asset is
        // loaded.
        access.http = &client;
        world->Provide<PlatformAccess>(access);
        world->Provide<Settings>(settings);
        LoadAssets(R"y(
- {type: BoolEvent, name: ApplicationPause}
- {type: CloudTimeSystem, name: CloudTime, pauseEvent: ApplicationPause}
)y");
        // Counts finished attempts, failed ones included, so tests can wait for the end of a sync
        // whatever its outcome.
        Bus().AddSubscriber(
            CloudTimeEvents::OnSyncedTime, [this] { ++synced; }, holder);
    }

    CloudTimeSystem& System() { return Asset<CloudTimeSystem>("CloudTime"); }
    std::int64_t DeviceNow() const { return static_cast<std::int64_t>(clock.UnixSeconds()); }
    /// Updates the world without moving its time until `done` holds; the guard only keeps a broken test
    /// from hanging.
    template <typename Done>
    [[nodiscard]] bool UpdateUntil(Done done) {
        // Measured on the real clock, since the world's time stands still in this loop and would
        // never reach a limit.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            // Zero seconds lets results queued by the HTTP client come in without bringing the
            // system's own 10 s time-out any closer.
            world->Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool SyncOnce() {
        // Read before the request, so an event sent at once still counts. A true result means the
        // attempt ended, not that it succeeded.
        const int before = synced;
        System().GetSyncedTime(nullptr);
        return UpdateUntil([&] { return synced > before; });
    }

    WorldTimeServer server;
    Settings settings;
    HttpClient client{world->Queue()};
    PlatformAccess access;
    int synced = 0;
};

TEST_F(CloudTimeTest, AnAnswerAheadOfTheDeviceMovesTheGamesClock) {
    server.Answer(200, R"({"abbreviation":"GMT","unixtime":)" + std::to_string(DeviceNow() + 120) + "}");
    System().Initialize();
    // Initialize only sends the request; the answer can take effect no sooner than the next
    // update.
    EXPECT_FALSE(System().IsSynced());
    ASSERT_TRUE(UpdateUntil([&] { return synced == 1; }));

    EXPECT_TRUE(System().IsSynced());
    // The offset is the server's time minus the device's: (now + 120) - now = 120.
    EXPECT_EQ(System().Offset(), 120);
    EXPECT_EQ(System().GetTimestamp(), DeviceNow() + 120);
    EXPECT_EQ(System().SyncStatus(), SystemInitializationStatus::Ok);
    CloudTimeSubsystem handler(System());
    EXPECT_TRUE(std::any_cast<bool>(handler.ExecuteCommand(CloudTimeCommands::IsSynced, {})));
    EXPECT_EQ(std::any_cast<std::int64_t>(handler.ExecuteCommand(CloudTimeCommands::GetTimestamp, {})),
              DeviceNow() + 120);
    // Some commands that exist by name are refused with an exception instead of returning an empty
    // value.
    EXPECT_THROW(handler.ExecuteCommand(CloudTimeCommands::Timestamp, {}), CommandNotSupported);
    EXPECT_THROW(handler.ExecuteCommand(CloudTimeCommands::SecondsSinceStart, {}), CommandNotSupported);
}

TEST_F(CloudTimeTest, ABadReplyIsAFailedAttemptThatKeepsTheLastOffset) {
    // A first good answer sets an offset other than zero, so the loop below can tell keeping it
    // from resetting it.
    server.Answer(200, R"({"unixtime":)" + std::to_string(DeviceNow() - 300) + "}");
    ASSERT_TRUE(SyncOnce());
    ASSERT_EQ(System().Offset(), -300);

    // In turn: no JSON, JSON that is an array, JSON null, and a well-formed time under an error
    // status. If the last were accepted, the offset would be a huge negative number.
    for (const auto& [status, body] : {std::pair{200, "<html>busy</html>"}, std::pair{200, "[1,2]"},
                                       std::pair{200, "null"}, std::pair{503, R"({"unixtime":5})"}}) {
        // Without this, the message logged in an earlier round would satisfy the check in a later
        // one.
        logs.clear();
        server.Answer(status, body);
        ASSERT_TRUE(SyncOnce()) << body;
        EXPECT_TRUE(System().IsSynced()) << body;
        EXPECT_FALSE(System().IsSyncing()) << body;
        EXPECT_EQ(System().Offset(), -300) << body;
        EXPECT_EQ(System().SyncStatus(), SystemInitializationStatus::Error) << body;
        EXPECT_TRUE(Logged("Time sync failed with status")) << body;
    }
}

TEST_F(CloudTimeTest, AReplyWithoutATimeCountsAsTheDevicesOwn) {
    server.Answer(200, R"({"unixtime":)" + std::to_string(DeviceNow() + 50) + "}");
    ASSERT_TRUE(SyncOnce());
    server.Answer(200, R"({"timezone":"Europe/London"})");
    ASSERT_TRUE(SyncOnce());
    // The 50 from the first answer is replaced, not kept: valid JSON without a time is a success
    // with offset 0, unlike the bad replies above.
    EXPECT_EQ(System().Offset(), 0);
    EXPECT_EQ(System().SyncStatus(), SystemInitializationStatus::Ok);
}

TEST_F(CloudTimeTest, TenSecondsOfSilenceFailTheAttemptAndAResumeMeanwhileStartsNoOther) {
    server.Hold();
    System().Initialize();
    // Waits for the request to reach the server without using up any of the 10 s.
    ASSERT_TRUE(UpdateUntil([&] { return server.Requests() == 1; }));
    auto& pause = Asset<BoolEvent>("ApplicationPause");
    pause.Invoke(true);
    pause.Invoke(false);

    // 9.5 s is just short of the limit, and the next 0.5 s reaches it exactly.
    Run(9.5, 0.5);
    EXPECT_TRUE(System().IsSyncing());
    EXPECT_EQ(synced, 0);
    Run(0.5, 0.5);
    EXPECT_FALSE(System().IsSyncing());
    // Synced means that an attempt has come to an end, so it holds after a time-out too.
    EXPECT_TRUE(System().IsSynced());
    EXPECT_EQ(synced, 1);
    EXPECT_TRUE(Logged("Time sync failed with status TimedOut"));
    // Still one request: the pause and resume during the wait did not start a second.
    EXPECT_EQ(server.Requests(), 1);

    // Back from the next pause, it asks again.
    server.Answer(200, R"({"unixtime":)" + std::to_string(DeviceNow() + 7) + "}");
    pause.Invoke(true);
    pause.Invoke(false);
    ASSERT_TRUE(UpdateUntil([&] { return synced == 2; }));
    EXPECT_EQ(System().Offset(), 7);
}

TEST_F(CloudTimeTest, TheCallbackHearsTheCorrectedLocalTimeAQuarterSecondLater) {
    server.Answer(200, R"({"unixtime":)" + std::to_string(DeviceNow() + 60) + "}");
    std::optional<DateTime> heard;
    System().GetSyncedTime([&](DateTime time) { heard = time; });
    ASSERT_TRUE(UpdateUntil([&] { return synced == 1; }));
    // The sync is done, but the world's time has not moved, so the callback's 0.25 s have yet to
    // pass.
    EXPECT_FALSE(heard.has_value());
    Run(0.25, 0.25);
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(*heard, System().GetLocalSyncedTime());
}

// Runs the same fixture with a blank address. The server is started all the same, so the test can
// show that no request reached it.
class UnaddressedCloudTimeTest : public CloudTimeTest {
protected:
    UnaddressedCloudTimeTest() : CloudTimeTest(false) {}
};

TEST_F(UnaddressedCloudTimeTest, WithoutAnAddressNothingIsSentAndTheDeviceClockServes) {
    System().Initialize();
    world->Update(0);
    world->Update(0);
    EXPECT_TRUE(System().IsSynced());
    // The event is still sent, within two updates of zero seconds, so those who wait for the sync
    // are not left waiting.
    EXPECT_EQ(synced, 1);
    EXPECT_EQ(System().Offset(), 0);
    EXPECT_EQ(System().GetTimestamp(), DeviceNow());
    EXPECT_EQ(server.Requests(), 0);
}

}  // namespace
}  // namespace tj
