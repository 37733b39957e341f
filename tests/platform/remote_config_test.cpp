/*
 * Drives LocalRemoteConfig through fetching and activating, with no source, a file, or an address
 * on a loopback server. A fetch and an activation both answer through a callback that runs when
 * the main queue is drained, so the tests must drain before they look at a result. Fetched values
 * stay unreadable until activation makes them current. Services built by one fixture share its
 * preference store, which is where values outlast a service.
 */
#include "platform/remote/local_remote_config.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/platform/loopback.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

using Kind = PreferenceStore::Kind;
using testing::DrainUntil;

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() : store(PreferenceStore::Open(folder / "prefs.db", Kind::Plain)) {}

    std::unique_ptr<LocalRemoteConfig> Make(std::string source, ServiceMode mode = ServiceMode::Normal) {
        return std::make_unique<LocalRemoteConfig>(queue, http, store,
                                                   LocalRemoteConfig::Options{std::move(source), mode});
    }
    /// Fetches, and activates when the fetch succeeded; answers the fetch's result.
    bool FetchAndActivate(RemoteConfigService& remote) {
        // Three states in one: empty means no answer yet, which is not the same as an answer of
        // false. The callback writes to this local, so the queue is drained before it goes out of
        // scope.
        std::optional<bool> fetched;
        remote.Fetch(owner, [&](bool ok) { fetched = ok; });
        EXPECT_TRUE(DrainUntil(queue, [&] { return fetched.has_value(); }));
        if (fetched == true) {
            Activate(remote);
        }
        return fetched.value_or(false);
    }
    // Answers whether the activation changed anything, and checks on the way that the callback
    // waits for the drain.
    bool Activate(RemoteConfigService& remote) {
        std::optional<bool> changed;
        remote.Activate(owner, [&](bool value) { changed = value; });
        EXPECT_FALSE(changed.has_value()) << "answered inside the call";
        queue.Drain();
        EXPECT_TRUE(changed.has_value());
        return changed.value_or(false);
    }

    // The order of these members matters: http is built on queue and the store opens a file inside
    // folder, so each must follow what it uses.
    testing::TempFolder folder;
    MainQueue queue;
    HttpClient http{queue};
    PreferenceStore store;
    Trackable owner;
};

TEST_F(RemoteConfigTest, WithNoSourceAFetchSucceedsAtTheNextDrainWithNothing) {
    auto remote = Make("");
    std::optional<bool> fetched;
    remote->Fetch(owner, [&](bool ok) { fetched = ok; });
    EXPECT_FALSE(fetched.has_value());
    EXPECT_EQ(remote->LastFetchStatus(), RemoteFetchStatus::Pending);
    queue.Drain();
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(remote->LastFetchStatus(), RemoteFetchStatus::Success);
    EXPECT_FALSE(Activate(*remote));
    EXPECT_TRUE(remote->Names().empty());
    EXPECT_EQ(remote->Text("anything"), "");
}

TEST_F(RemoteConfigTest, AFileSourceGivesItsValuesOnceActivated) {
    testing::WriteBytes(
        folder / "remote.json",
        R"({"name":"tint","level":12,"ratio":1.5,"on":true,"list":{"k":[1,"a"]},"none":null})");
    auto remote = Make((folder / "remote.json").string());
    std::optional<bool> fetched;
    remote->Fetch(owner, [&](bool ok) { fetched = ok; });
    ASSERT_TRUE(DrainUntil(queue, [&] { return fetched.has_value(); }));
    EXPECT_EQ(remote->Text("name"), "") << "fetched values wait for activation";
    EXPECT_TRUE(Activate(*remote));
    EXPECT_EQ(remote->Text("name"), "tint");
    EXPECT_EQ(remote->Int("level"), 12);
    EXPECT_EQ(remote->Double("ratio"), 1.5);
    // A fraction read as a whole number loses its decimals, 1.5 giving 1.
    EXPECT_EQ(remote->Int("ratio"), 1);
    EXPECT_TRUE(remote->Bool("on"));
    // A nested object is handed back as compact JSON text for the caller to parse.
    EXPECT_EQ(remote->Text("list"), R"({"k":[1,"a"]})");
    EXPECT_EQ(remote->Text("none"), "null");
    // Text that is no number reads as 0, or as false, without an error.
    EXPECT_EQ(remote->Int("name"), 0);
    EXPECT_FALSE(remote->Bool("name"));
    EXPECT_EQ(remote->Names().size(), 6u);
}

TEST_F(RemoteConfigTest, ABadSourceFailsTheFetchAndKeepsTheOldValues) {
    const auto file = folder / "remote.json";
    // The level is quoted, yet Int reads it as 7 below. The bad sources that mention a level say
    // 8, so a wrongly accepted one would show.
    testing::WriteBytes(file, R"({"level":"7"})");
    auto remote = Make(file.string());
    ASSERT_TRUE(FetchAndActivate(*remote));

    struct Case {
        std::string_view name;
        std::optional<std::string_view> content;  // none: no file
        RemoteFailure failure;
    };
    const std::array cases = {
        Case{"broken JSON", R"({"level": 8,)", RemoteFailure::Malformed},
        Case{"null", "null", RemoteFailure::Malformed},
        Case{"a list", R"([{"level": 8}])", RemoteFailure::Malformed},
        Case{"no file", std::nullopt, RemoteFailure::Unreachable},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(std::string(bad.name));
        // Clears the previous case's file, so that the case without content finds none.
        std::filesystem::remove(file);
        if (bad.content) {
            testing::WriteBytes(file, *bad.content);
        }
        EXPECT_FALSE(FetchAndActivate(*remote));
        EXPECT_EQ(remote->LastFetchStatus(), RemoteFetchStatus::Failure);
        EXPECT_EQ(remote->LastFailure(), bad.failure);
        EXPECT_FALSE(Activate(*remote)) << "nothing new to activate";
        EXPECT_EQ(remote->Int("level"), 7);
    }
}

TEST_F(RemoteConfigTest, FetchedAndActiveValuesBothSurviveARestart) {
    const auto file = folder / "remote.json";
    testing::WriteBytes(file, R"({"level":1})");
    {
        auto remote = Make(file.string());
        ASSERT_TRUE(FetchAndActivate(*remote));
        // Fetched but never activated: at the end of this run 1 is active and 2 is waiting.
        testing::WriteBytes(file, R"({"level":2})");
        std::optional<bool> fetched;
        remote->Fetch(owner, [&](bool ok) { fetched = ok; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return fetched.has_value(); }));
        EXPECT_EQ(remote->Int("level"), 1);
    }
    // A new run, from what is on disk, with the source gone.
    store = PreferenceStore::Open(folder / "prefs.db", Kind::Plain);
    auto remote = Make((folder / "absent.json").string());
    EXPECT_EQ(remote->Int("level"), 1);
    // No fetch happens in this run, so the 2 can only come from the values kept by the last one.
    EXPECT_TRUE(Activate(*remote));
    EXPECT_EQ(remote->Int("level"), 2);
}

TEST_F(RemoteConfigTest, AnAddressSourceIsFetchedOverHttp) {
    testing::LoopbackServer server;
    server.Serve("remote.json", R"({"overwroteLevels":"[]","powerUpsTutorial":false})");
    auto remote = Make(server.Url("/file/remote.json"));
    ASSERT_TRUE(FetchAndActivate(*remote));
    EXPECT_EQ(remote->Text("overwroteLevels"), "[]");
    EXPECT_EQ(remote->Text("powerUpsTutorial"), "false");

    auto missing = Make(server.Url("/file/missing.json"));
    EXPECT_FALSE(FetchAndActivate(*missing));
    // A missing file on a server that is running is reported the same way as a missing local file.
    EXPECT_EQ(missing->LastFailure(), RemoteFailure::Unreachable);
}

TEST_F(RemoteConfigTest, TheServiceModeCanFailOrStallFetches) {
    testing::WriteBytes(folder / "remote.json", R"({"level":3})");
    auto failing = Make((folder / "remote.json").string(), ServiceMode::Fail);
    EXPECT_FALSE(FetchAndActivate(*failing));
    EXPECT_EQ(failing->LastFailure(), RemoteFailure::Simulated);

    auto stalling = Make((folder / "remote.json").string(), ServiceMode::Stall);
    bool answered = false;
    stalling->Fetch(owner, [&](bool) { answered = true; });
    for (int drain = 0; drain < 10; ++drain) {
        queue.Drain();
    }
    EXPECT_FALSE(answered);
    EXPECT_TRUE(queue.Empty()) << "a stalled fetch has nothing on its way";
    EXPECT_EQ(stalling->LastFetchStatus(), RemoteFetchStatus::Pending);
}

TEST_F(RemoteConfigTest, NoAnswerAfterTheOwnerIsGone) {
    auto remote = Make("");
    bool answered = false;
    {
        // Gone before the drain that would deliver the answer, while answered lives on to record a
        // stray call.
        Trackable shortLived;
        remote->Fetch(shortLived, [&](bool) { answered = true; });
    }
    queue.Drain();
    EXPECT_FALSE(answered);
    EXPECT_EQ(remote->LastFetchStatus(), RemoteFetchStatus::Success) << "the fetch itself still happened";
}

}  // namespace
}  // namespace tj
