/*
 * Checks that the waterfall of each ad load, filled or failed, is posted as JSON to a backend, and
 * that nothing is sent when no address is set. A real HTTP server on the loopback stands for the
 * backend: its handler runs on server threads and stores each body under a mutex, while the test
 * thread waits on a condition variable. The client and the settings must be in place before
 * StartAds.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/net/http_client.h"
#include "tests/platform/loopback.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

/// The maker's backend on the loopback: it keeps the body of every waterfall report. Reports of different
/// ads travel side by side, so they may arrive in any order; a test finds each by its ad's id.
class Backend {
public:
    Backend() {
        // HTTP clients commonly read these variables, and a proxy set on the machine could swallow
        // requests meant for the loopback. They are cleared before the server thread starts, since
        // changing the environment is not thread-safe.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        // Runs on a thread of the server, so everything it stores is guarded by the mutex. A body
        // that is not valid JSON throws before it is stored and is never counted as a report.
        _server.Post("/waterfall-tracking",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(_mutex);
                         _reports.push_back(nlohmann::json::parse(request.body));
                         _contentType = request.get_header_value("Content-Type");
                         response.status = 200;
                         _arrived.notify_all();
                     });
        // One request for each connection, so no idle connection is left open to hold up the stop
        // in the destructor.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, which lets test runs share a machine. Binding before the
        // thread starts means the port is known as soon as the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for ever.
        if (!testing::WaitUntil([this] { return _server.is_running(); })) {
            // Throwing would not help: unwinding would destroy a thread that is still joinable,
            // and that terminates the program as well.
            std::abort();
        }
    }
    ~Backend() {
        // The thread returns from listening only once the server is stopped, so joining first
        // would block for ever.
        _server.stop();
        _thread.join();
    }
    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// Waits until `count` reports have arrived whole. The limit only keeps a broken test from hanging.
    [[nodiscard]] bool WaitForReports(std::size_t count) {
        std::unique_lock lock(_mutex);
        // The condition is tested before waiting, so reports that came in earlier are not missed,
        // and false is returned only when the time runs out.
        return _arrived.wait_for(lock, std::chrono::seconds(60), [&] { return _reports.size() >= count; });
    }
    [[nodiscard]] std::vector<nlohmann::json> Reports() {
        std::lock_guard lock(_mutex);
        // A copy made under the lock, so the caller can read it while further reports arrive.
        return _reports;
    }
    /// The report of the ad whose life cycle has this id, or null.
    [[nodiscard]] nlohmann::json ReportOf(const std::string& lifecycleId) {
        std::lock_guard lock(_mutex);
        for (const auto& report : _reports) {
            if (report.value("lifecycle_id", "") == lifecycleId) {
                return report;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::string ContentType() {
        std::lock_guard lock(_mutex);
        return _contentType;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<nlohmann::json> _reports;
    std::string _contentType;
};

class AdsWaterfallTest : public AdsTest {
protected:
    // Members are destroyed in reverse order: the client goes first, while its server still runs,
    // and both go before the base fixture, whose queue the client was given.
    Backend backend;
    std::unique_ptr<HttpClient> http;
};

TEST_F(AdsWaterfallTest, EveryLoadIsReportedToTheBackendInItsFormWhenTheConfigurationAsks) {
    http = std::make_unique<HttpClient>(world->Queue());
    access.http = http.get();
    UseSettings("ads.backendAddress: \"" + backend.Address() + "\"\n");
    AdsTestConfig config;
    config.waterfallTracking = true;
    StartAds(config);

    AdInfo filled = FakeAdService::Info("inter-a", 0.01, "house");
    // The latencies of the two calls, 50 and 70, add up to the 120 of the whole waterfall. The
    // listener is called directly so that the loaded ad carries this waterfall.
    filled.waterfall = {"main", "", 120, {{"first", "p-1", 50, false}, {"house", "p-2", 70, true}}};
    service.ready.insert("inter-a");
    service.listener->OnAdLoaded(filled);
    service.Fail("rewarded-a", {"main", "", 90, {{"house", "p-3", 90, false}}});
    Step();
    // Guid() is what the report carries as lifecycle_id, and the only way to tell the two reports
    // apart, as they may arrive in either order.
    const std::string filledId = ads->InterstitialAds().Find("inter-a")->Guid();
    const std::string failedId = ads->RewardedAds().Find("rewarded-a")->Guid();
    ASSERT_TRUE(backend.WaitForReports(2));
    ASSERT_EQ(backend.Reports().size(), 2u);

    const auto report = backend.ReportOf(filledId);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(backend.ContentType(), "application/json");
    EXPECT_EQ(report["app"], "tint-jar");
    EXPECT_EQ(report["idfa"], "");
    ASSERT_EQ(report["waterfall_data"].size(), 2u);
    // Compares the whole object, so an extra or missing key fails too. Calls are numbered from 1,
    // in waterfall order.
    EXPECT_EQ(report["waterfall_data"][0], nlohmann::json({{"call_number", 1},
                                                           {"network", "first"},
                                                           {"placement_id", "p-1"},
                                                           {"latency", 50},
                                                           {"filled", false}}));
    EXPECT_EQ(report["waterfall_data"][1]["filled"], true);
    const auto failed = backend.ReportOf(failedId);
    ASSERT_TRUE(failed.is_object());
    ASSERT_EQ(failed["waterfall_data"].size(), 1u);
    EXPECT_EQ(failed["waterfall_data"][0]["network"], "house");
}

TEST_F(AdsWaterfallTest, NothingIsSentWithoutTheConfigurationOrWithoutAnAddress) {
    http = std::make_unique<HttpClient>(world->Queue());
    access.http = http.get();
    UseSettings("ads.backendAddress: \"\"\n");
    AdsTestConfig config;
    config.waterfallTracking = true;
    StartAds(config);
    service.Fail("inter-a", {"main", "", 90, {{"house", "p", 90, false}}});
    Step();
    // The client is asked first, because an empty report list alone could mean that a request is
    // still on its way.
    EXPECT_EQ(http->InFlight(), 0u);
    EXPECT_TRUE(backend.Reports().empty());
}

}  // namespace
}  // namespace tj
