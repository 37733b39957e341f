/*
 * Gives the rewards client's tests a whole launch to run in: a local HTTP server in the service's
 * place, a world, a data folder and settings that point at that server. The test thread drives the
 * world frame by frame, while requests are answered on the server's threads; locks guard the
 * request list, the planned answers and the log lines. NewWorld ends one launch and begins the
 * next, replacing the world and the HTTP client and keeping the rest.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "events/register_types.h"
#include "events/rewards_app/payload_cipher.h"
#include "framework/bus/facade.h"
#include "framework/logging/log_utils.h"
#include "framework/register_types.h"
#include "framework/systems/platform_access.h"
#include "platform/device/device_info.h"
#include "platform/net/http_client.h"
#include "platform/settings/settings.h"
#include "platform/storage/preference_store.h"
#include "tests/platform/loopback.h"
#include "tests/platform/temp_folder.h"

namespace tj {

// The settings and the service both use this key, so each side can open what the other enciphers.
inline constexpr const char* kKivoraTestKey =
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

/// The rewards app's service on the loopback: it keeps every request it gets and answers the status
/// requests with what the test sets, enciphered as the real service would.
class KivoraService {
public:
    struct Received {
        std::string path;
        std::string body;
        httplib::Headers headers;
    };

    KivoraService() : _cipher(*AesGcmPayloadCipher::FromHexKey(kKivoraTestKey)) {
        // Runs on the server's threads. The request is recorded before its fate is decided, so
        // refused requests show up in Requests() as well.
        const auto keep = [this](const httplib::Request& request, httplib::Response& response, bool status) {
            std::lock_guard lock(_mutex);
            _received.push_back({request.path, request.body, request.headers});
            if (!status) {
                // The status is chosen before the count drops: with 1 left, this request gets 500
                // and the next 200. max stops the count at 0.
                response.status = _collectorFailuresLeft > 0 ? 500 : 200;
                _collectorFailuresLeft = std::max(_collectorFailuresLeft - 1, 0);
                return;
            }
            if (_failuresLeft > 0) {
                --_failuresLeft;
                response.status = 500;
                return;
            }
            response.status = 200;
            response.set_content(_answer, "application/json");
        };
        // keep is captured by copy, as the handlers live on after the constructor's local is gone.
        _server.Post("/v1/user/status", [keep](const httplib::Request& request, httplib::Response& response) {
            keep(request, response, true);
        });
        _server.Post("/collect", [keep](const httplib::Request& request, httplib::Response& response) {
            keep(request, response, false);
        });
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for ever.
        if (!testing::WaitUntil([this] { return _server.is_running(); })) {
            // A constructor that throws gets no destructor call, so the thread could not be
            // joined; the process ends here instead.
            std::abort();
        }
    }
    ~KivoraService() {
        // stop makes the listening call return, and only then can join finish. Both must happen
        // before the members the handlers use are destroyed.
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// The status answer: the JSON object, enciphered under "data" (or sent as it stands when `plain`).
    void Answer(const nlohmann::json& status, bool plain = false) {
        std::lock_guard lock(_mutex);
        _answer = plain ? status.dump() : nlohmann::json{{"data", _cipher.Encrypt(status.dump())}}.dump();
    }
    void AnswerText(std::string text) {
        std::lock_guard lock(_mutex);
        _answer = std::move(text);
    }
    void FailCollector(int times) {
        std::lock_guard lock(_mutex);
        _collectorFailuresLeft = times;
    }
    void FailNext(int times) {
        // Replaces what is left instead of adding to it, and leaves the collector's count alone.
        std::lock_guard lock(_mutex);
        _failuresLeft = times;
    }
    [[nodiscard]] std::vector<Received> Requests() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    [[nodiscard]] std::vector<Received> Requests(const std::string& path) {
        std::vector<Received> found;
        // Takes no lock of its own: Requests() locks the mutex, which is not recursive, so holding
        // it here would block for ever.
        for (auto& request : Requests()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }
    /// The JSON inside an envelope.
    [[nodiscard]] nlohmann::ordered_json Inner(const std::string& envelope) const {
        // The envelope must be JSON with a data text enciphered under the test key, as the bodies
        // the client sends are.
        const auto data = nlohmann::json::parse(envelope).at("data").get<std::string>();
        return nlohmann::ordered_json::parse(*_cipher.Decrypt(data));
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<Received> _received;
    std::string _answer = "{}";
    int _failuresLeft = 0;
    int _collectorFailuresLeft = 0;
    AesGcmPayloadCipher _cipher;
};

/// A world with the rewards-app client's types, a data folder, HTTP to the loopback service and its
/// settings, and the log lines of the run.
class KivoraTest : public ::testing::Test {
protected:
    KivoraTest() {
        // The type registry is global while a fixture is built for every test, so the static makes
        // registration happen once per process.
        static const bool registered = [] {
            RegisterFrameworkTypes(Types::Global());
            RegisterEventsTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LogUtils::SubscribeOnLog(_logOwner, [this](const LogData& data) {
            std::lock_guard lock(_logMutex);
            logs.push_back(data.GetMessage());
        });
        // A proxy from the environment could carry the loopback requests elsewhere. The change
        // holds for the whole process.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        store.emplace(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain));
        device.emplace(*store, "");
        // The port is known only at run time, so the settings are put together here. The collector
        // address is complete, whereas the client itself adds /v1/user/status to the status
        // address.
        settings.emplace(Settings::FromText(
            "kivora.collectorAddress: \"" + service.Address() + "/collect\"\n" +
                "kivora.stagingCollectorAddress: \"\"\n" + "kivora.statusAddress: \"" + service.Address() +
                "\"\n" + "kivora.stagingStatusAddress: \"\"\n" + "kivora.cipherKey: \"" + kKivoraTestKey +
                "\"\n" + "kivora.installed: true\n",
            "settings.yaml"));
        NewWorld();
    }
    // The HTTP client goes before the world: its worker hands answers to the world's queue until it stops.
    ~KivoraTest() override {
        http.reset();
        world.reset();
    }

    // Plays an app restart. The old world is let go before the new one is built, and pointers into
    // it, such as a client or a probe, are dead from here on. What was saved in the store stays
    // for the next launch.
    void NewWorld() {
        http.reset();
        world.reset();
        world = std::make_unique<World>(WorldOptions{{}, &clock, 3});
        http = std::make_unique<HttpClient>(world->Queue());
        access.plainStore = &*store;
        access.device = &*device;
        access.http = http.get();
        world->Provide<PlatformAccess>(access);
        world->Provide<Settings>(*settings);
    }
    void LoadAssets(const std::string& yaml) {
        world->Assets().LoadDocument(ReadDataText(yaml, "test.yaml"));
    }
    template <typename T>
    T& Asset(const std::string& name) {
        return world->Assets().Get<T>(name);
    }
    Facade& Bus() { return Facade::CreateInstance(*world); }
    // The seconds are the length of one frame: Step(1, 5) plays five seconds in five frames,
    // without waiting in real time.
    void Step(double seconds = 0.1, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Update(seconds);
        }
    }
    /// Steps short frames until `done` holds; the guard only keeps a broken test from hanging.
    template <typename Done>
    [[nodiscard]] bool StepUntil(Done done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            // Each turn plays 0.01 s and sleeps at least 1 ms, so played time runs at most ten
            // times faster than real time, and a 3-second delay takes about 300 frames. The sleep
            // lets the HTTP threads work.
            world->Update(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    [[nodiscard]] int Count(const std::string& part) {
        std::lock_guard lock(_logMutex);
        int count = 0;
        for (const auto& line : logs) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] bool Logged(const std::string& part) {
        std::lock_guard lock(_logMutex);
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // This is 08:00 UTC; the timestamps the tests expect follow from it.
    ManualClock clock{1'800'000'000};
    KivoraService service;
    testing::TempFolder folder;
    // Declared after the folder, so the database closes before the folder object goes.
    std::optional<PreferenceStore> store;
    std::optional<DeviceInfo> device;
    std::optional<Settings> settings;
    std::unique_ptr<HttpClient> http;
    PlatformAccess access;
    std::unique_ptr<World> world;
    std::vector<std::string> logs;

private:
    Trackable _logOwner;
    std::mutex _logMutex;
};

}  // namespace tj
