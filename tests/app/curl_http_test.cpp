// The headless backend's libcurl client against a server on 127.0.0.1: what
// arrives on the event thread, the body limit, and a transport destroyed
// while its request is still running.
#include "tavrel/platform/headless/curl_http.h"

#include <gtest/gtest.h>

#include <thread>

#include "http_test_server.h"
#include "tavrel/platform/headless/headless_platform.h"

namespace tavrel::platform::headless {
namespace {

using app::testing::HttpTestServer;
using app::testing::ServerReply;

// Records what the callbacks delivered: one string per event in arrival order, plus the last
// page's body and headers. A whole sequence can then be compared at once, and an extra progress or
// error call shows up as an extra entry.
struct Heard {
    std::vector<std::string> events;
    std::string body;
    HttpHeaders headers;
};

// The lambdas hold heard by reference, so it must outlive every delivery, and only each progress
// call's received byte count is kept. In the destruction test heard sits outside the transport's
// block, so a late callback would land in a live object and show as an event.
HttpCallbacks recordInto(Heard& heard) {
    HttpCallbacks cb;
    cb.progress = [&heard](std::int64_t got, std::int64_t, const std::string&) {
        heard.events.push_back("progress " + std::to_string(got));
    };
    cb.pageReceived = [&heard](const std::string&, int status, const HttpHeaders& headers,
                               const std::string& body) {
        heard.events.push_back("page " + std::to_string(status));
        heard.body = body;
        heard.headers = headers;
    };
    cb.error = [&heard](int code) { heard.events.push_back("error " + std::to_string(code)); };
    return cb;
}

// Checks done before every turn. Each turn advances the headless loop by 10 ms and sleeps 2 ms of
// real time so the transport's and the server's threads can run. It returns false after 10 s of
// wall time, so a stuck test fails instead of hanging.
bool turnUntil(HeadlessPlatform& host, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.loop().advanceMs(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(CurlHttpTest, EventsArriveOnlyWhenTheLoopTurnsWithStatusHeadersAndBody) {
    HttpTestServer server({404, "not here"});
    HeadlessPlatform host;
    CurlHttp http(host.loop());
    Heard heard;
    http.get(server.host() + "/x", recordInto(heard));
    // Once the server has counted the request, the reply has 100 ms of real time to arrive while
    // the loop is not turned.
    ASSERT_TRUE(turnUntil(host, [&] { return server.requests() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(heard.events.empty()) << "nothing arrives outside a loop turn";
    ASSERT_TRUE(turnUntil(host, [&] { return http.outstanding() == 0; }));
    // The body "not here" is 8 bytes, hence one progress call with 8 before the page.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress 8", "page 404"}));
    EXPECT_EQ(heard.body, "not here");
    // The test server sends Content-Type: text/plain on every reply.
    EXPECT_NE(std::find(heard.headers.begin(), heard.headers.end(),
                        std::pair<std::string, std::string>{"Content-Type", "text/plain"}),
              heard.headers.end());
}

TEST(CurlHttpTest, BodyIsNotReadPastTheLimit) {
    // A 1 MiB body (1 << 20 = 1048576 bytes) against a 65536-byte limit. The page still arrives
    // with status 200 and exactly 65536 bytes, not an error.
    HttpTestServer server({200, std::string(1 << 20, 'x')});
    HeadlessPlatform host;
    CurlHttp http(host.loop(), {.maxBodyBytes = 65536});
    Heard heard;
    http.get(server.host() + "/big", recordInto(heard));
    ASSERT_TRUE(turnUntil(host, [&] { return http.outstanding() == 0; }));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress 65536", "page 200"}));
    EXPECT_EQ(heard.body.size(), 65536u);
}

TEST(CurlHttpTest, OnlyWebAddressesAreFetched) {
    HeadlessPlatform host;
    CurlHttp http(host.loop());
    Heard heard;
    // No server is needed: the address is refused with a single error and no progress or page.
    http.get("file:///etc/hostname", recordInto(heard));
    ASSERT_TRUE(turnUntil(host, [&] { return http.outstanding() == 0; }));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"error 3"}));  // address refused
}

TEST(CurlHttpTest, DestroyedWhileWaitingEndsAtOnceAndDeliversNothing) {
    // The server holds its reply 5000 ms and the client would wait 20000 ms, so the 3 s bound
    // below holds only if leaving the block ends the request without waiting for either.
    HttpTestServer server({200, "late", std::chrono::milliseconds(5000)});
    HeadlessPlatform host;
    Heard heard;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttp http(host.loop(), {.timeout = std::chrono::milliseconds(20000)});
        http.get(server.host() + "/slow", recordInto(heard));
        ASSERT_TRUE(turnUntil(host, [&] { return server.requests() == 1; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Turning the loop after destruction runs anything still queued, so any delivery left for the
    // destroyed transport would appear here.
    host.loop().advanceMs(100);
    EXPECT_TRUE(heard.events.empty());
}

}  // namespace
}  // namespace tavrel::platform::headless
