#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/net/http_client.h"
#include "tests/platform/loopback.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

/// The maker's backend on the loopback: it keeps the body of every waterfall report.
class Backend {
public:
    Backend() {
        _server.Post("/waterfall-tracking",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(_mutex);
                         _reports.push_back(request.body);
                         _contentType = request.get_header_value("Content-Type");
                         response.status = 200;
                     });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~Backend() {
        _server.stop();
        _thread.join();
    }
    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    [[nodiscard]] std::vector<std::string> Reports() {
        std::lock_guard lock(_mutex);
        return _reports;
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
    std::vector<std::string> _reports;
    std::string _contentType;
};

class AdsWaterfallTest : public AdsTest {
protected:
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
    filled.waterfall = {"main", "", 120, {{"first", "p-1", 50, false}, {"house", "p-2", 70, true}}};
    service.ready.insert("inter-a");
    service.listener->OnAdLoaded(filled);
    service.Fail("rewarded-a", {"main", "", 90, {{"house", "p-3", 90, false}}});
    Step();
    ASSERT_TRUE(testing::WaitUntil([&] { return backend.Reports().size() == 2; }));

    const auto report = nlohmann::json::parse(backend.Reports()[0]);
    EXPECT_EQ(backend.ContentType(), "application/json");
    EXPECT_EQ(report["app"], "tint-jar");
    EXPECT_EQ(report["idfa"], "");
    EXPECT_EQ(report["lifecycle_id"], ads->InterstitialAds().Find("inter-a")->Guid());
    ASSERT_EQ(report["waterfall_data"].size(), 2u);
    EXPECT_EQ(report["waterfall_data"][0], nlohmann::json({{"call_number", 1},
                                                           {"network", "first"},
                                                           {"placement_id", "p-1"},
                                                           {"latency", 50},
                                                           {"filled", false}}));
    EXPECT_EQ(report["waterfall_data"][1]["filled"], true);
    EXPECT_EQ(nlohmann::json::parse(backend.Reports()[1])["waterfall_data"][0]["network"], "house");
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
    EXPECT_EQ(http->InFlight(), 0u);
    EXPECT_TRUE(backend.Reports().empty());
}

}  // namespace
}  // namespace tj
