/*
 * Runs the HTTP client against a loopback server and checks that each request is answered at most
 * once, and only while the queue is being drained. Transfers progress on their own, but callbacks
 * wait in the MainQueue, so a test that expects an answer uses DrainUntil, while one that must see
 * the transfer end without delivering anything uses WaitUntil. The "/hold" address keeps a request
 * open for as long as a test needs, which makes timeouts, aborts and teardown repeatable.
 * Reachability is tested on top of the same client.
 */
#include "platform/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/net/reachability.h"
#include "tests/platform/loopback.h"

namespace tj {
namespace {

using testing::DrainUntil;
using testing::LoopbackServer;
using testing::WaitUntil;

// Clients are locals of the tests, so they are destroyed before the queue, owner, server and
// answers held here.
class HttpClientTest : public ::testing::Test {
protected:
    /// Sends and keeps the answer in `answers[slot]`.
    HttpRequestHandle Send(HttpClient& client, HttpRequest request, std::size_t slot = 0) {
        // The slot is made before sending. The callback keeps the index, not a reference, because
        // a later Send may grow the vector and move its elements.
        if (answers.size() <= slot) {
            answers.resize(slot + 1);
        }
        return client.Send(std::move(request), owner, [this, slot](const HttpResponse& answer) {
            // Catches a second callback for one request, which would otherwise silently overwrite
            // the first answer.
            EXPECT_FALSE(answers[slot].has_value()) << "answered twice";
            answers[slot] = answer;
        });
    }

    MainQueue queue;
    Trackable owner;
    LoopbackServer server;
    std::vector<std::optional<HttpResponse>> answers;
};

TEST_F(HttpClientTest, AnswersCarryStatusHeadersAndBody) {
    struct Case {
        std::string method;
        int status;
        std::string body;
    };
    // A 404 or 500 is still Answered, since the server did reply; only Ok() tells them apart from
    // 200 and 201.
    const std::array cases = {
        Case{"GET", 200, ""},
        Case{"POST", 201, R"({"text":"héllo"})"},
        Case{"PUT", 404, "not here"},
        Case{"DELETE", 500, ""},
    };
    HttpClient client(queue);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HttpRequest request{cases[i].method,
                            server.Url("/status/" + std::to_string(cases[i].status)),
                            {{"X-Echo", "echo " + std::to_string(i)}, {"Content-Type", "application/json"}},
                            cases[i].body};
        Send(client, std::move(request), i);
    }
    // Nothing has drained the queue yet, so even a finished transfer cannot have delivered its
    // answer.
    EXPECT_FALSE(answers[0].has_value()) << "answered inside the call";
    ASSERT_TRUE(DrainUntil(queue, [&] {
        return std::all_of(answers.begin(), answers.end(),
                           [](const auto& answer) { return answer.has_value(); });
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].method);
        const HttpResponse& answer = *answers[i];
        EXPECT_EQ(answer.outcome, HttpOutcome::Answered);
        EXPECT_EQ(answer.status, cases[i].status);
        EXPECT_EQ(answer.Ok(), cases[i].status < 300);
        // The server sends "X-Method"; asking in another letter case checks that header lookup
        // ignores case.
        EXPECT_EQ(answer.Header("x-method"), cases[i].method);
        // The four requests are in flight together, so a number in the header ties each answer to
        // its own request.
        EXPECT_EQ(answer.Header("X-ECHO-BACK"), "echo " + std::to_string(i));
        EXPECT_EQ(answer.body, cases[i].body);
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, AnEmptyAddressSendsNothingAndAnswersAtTheNextDrain) {
    HttpClient client(queue);
    HttpRequestHandle handle = Send(client, HttpRequest{.url = ""});
    EXPECT_FALSE(answers[0].has_value());
    // Even with nothing to send, the handle stays pending until the drain delivers the answer.
    EXPECT_TRUE(handle.Pending());
    queue.Drain();
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(answers[0]->outcome, HttpOutcome::NotSent);
    EXPECT_FALSE(handle.Pending());
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(HttpClientTest, ASlowServerTimesOut) {
    HttpClient client(queue);
    // Nothing calls Release() during the wait, so the 100 ms limit is what ends this request. The
    // server's destructor frees the held handler afterwards.
    Send(client, HttpRequest{.url = server.Url("/hold"), .timeout = std::chrono::milliseconds(100)});
    ASSERT_TRUE(DrainUntil(queue, [&] { return answers[0].has_value(); }));
    EXPECT_EQ(answers[0]->outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(answers[0]->error.empty());
}

TEST_F(HttpClientTest, AnAbortedRequestNeverAnswers) {
    HttpClient client(queue);
    HttpRequestHandle handle = Send(client, HttpRequest{.url = server.Url("/hold")});
    // Waits until the request has reached the handler, so that the abort hits a transfer under way
    // and not one yet to start.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 1; }));
    handle.Abort();
    EXPECT_FALSE(handle.Pending());
    // The server still holds the answer, so the transfer can only have ended by the abort.
    ASSERT_TRUE(WaitUntil([&] { return client.InFlight() == 0; }));
    // Letting the server answer and then draining gives a late callback its chance to show up.
    server.Release();
    queue.Drain();
    EXPECT_FALSE(answers[0].has_value());
    handle.Abort();  // a stale handle is harmless
}

TEST_F(HttpClientTest, NoAnswerAfterTheOwnerIsGone) {
    HttpClient client(queue);
    bool answered = false;
    {
        // The owner dies at the end of this block, before the queue is drained, so the answer
        // cannot have been delivered earlier.
        Trackable shortLived;
        client.Send(HttpRequest{.url = server.Url("/status/200")}, shortLived,
                    [&](const HttpResponse&) { answered = true; });
    }
    // WaitUntil does not drain; InFlight() reaching 0 therefore shows that transfers are counted
    // apart from the delivery of their answers.
    ASSERT_TRUE(WaitUntil([&] { return client.InFlight() == 0; }));
    queue.Drain();
    EXPECT_FALSE(answered);
    // Losing the owner drops the callback, not the request, which still reached the server.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(HttpClientTest, NoAnswerAfterTheClientIsGone) {
    auto client = std::make_unique<HttpClient>(queue);
    Send(*client, HttpRequest{.url = server.Url("/hold")});
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 1; }));
    // Destroyed while the server still holds the answer, so teardown must not depend on a reply.
    // Calling Release() first would let the request finish normally and miss the case.
    client.reset();
    server.Release();
    queue.Drain();
    EXPECT_FALSE(answers[0].has_value());
}

TEST_F(HttpClientTest, UnreachableOrRefusedAddressesFail) {
    LoopbackServer closed;
    const std::string closedUrl = closed.Url("/status/200");
    // A stopped server gives a port that was just valid and now refuses connections.
    closed.Stop();
    HttpClient client(queue);
    Send(client, HttpRequest{.url = closedUrl}, 0);
    // A file address fails like an unreachable one, with an error text and no body, so local files
    // cannot be read through the client.
    Send(client, HttpRequest{.url = "file:///etc/hostname"}, 1);
    ASSERT_TRUE(DrainUntil(queue, [&] { return answers[0] && answers[1]; }));
    for (const auto& answer : answers) {
        EXPECT_EQ(answer->outcome, HttpOutcome::Failed);
        EXPECT_FALSE(answer->error.empty());
        EXPECT_TRUE(answer->body.empty());
    }
}

TEST_F(HttpClientTest, TheServiceModeCanFailOrStallEveryRequest) {
    HttpClient failing(queue, ServiceMode::Fail);
    Send(failing, HttpRequest{.url = server.Url("/status/200")}, 0);
    // A forced failure also waits for the drain, so callers see the same order as with a real
    // answer.
    EXPECT_FALSE(answers[0].has_value());
    queue.Drain();
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(answers[0]->outcome, HttpOutcome::Failed);

    HttpClient stalling(queue, ServiceMode::Stall);
    // The address would answer at once if it were contacted; in this mode the 50 ms timeout is
    // what ends the request.
    Send(stalling, HttpRequest{.url = server.Url("/status/200"), .timeout = std::chrono::milliseconds(50)},
         1);
    ASSERT_TRUE(DrainUntil(queue, [&] { return answers[1].has_value(); }));
    EXPECT_EQ(answers[1]->outcome, HttpOutcome::TimedOut);
    // Covers both clients: neither mode let a request out.
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(HttpClientTest, ReachabilityFollowsTheProbe) {
    struct Case {
        std::string probe;
        bool online;
    };
    LoopbackServer closed;
    const std::string closedUrl = closed.Url("/status/204");
    closed.Stop();
    // A reply alone is not enough: 503 counts as offline just like a refused connection, while 204
    // counts as online.
    const std::array cases = {
        Case{"", true},
        Case{server.Url("/status/204"), true},
        Case{server.Url("/status/503"), false},
        Case{closedUrl, false},
    };
    HttpClient client(queue);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.probe);
        Reachability reachability(client, test.probe, std::chrono::seconds(30));
        // Online is assumed until a check says otherwise, so for the last two cases the check has
        // to turn it to false.
        EXPECT_TRUE(reachability.Online());
        std::optional<bool> answer;
        reachability.Check(owner, [&](bool online) { answer = online; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, test.online);
        EXPECT_EQ(reachability.Online(), test.online);
    }
}

}  // namespace
}  // namespace tj
