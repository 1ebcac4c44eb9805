/*
 * Fetches from a local server with the HTTP client and checks what a finished request reports. A
 * table of answers is worked through with a new client for each case, comparing success, status
 * and body. Two further tests cover addresses refused without any wait and a client destroyed
 * while its download hangs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "support/LocalHttpServer.h"

using platform::http::HttpClient;
using platform::http::HttpClientDef;
using platform::http::HttpRequest;

namespace {

constexpr size_t kCap = 64;

// The request runs on a thread of its own: hand the processor over until it has finished, under a
// cap that fails the test instead of hanging.
bool Finished(const HttpRequest& request) {
    // Done is asked again after the loop, so a request that finishes on the very last yield still
    // counts.
    for (long i = 0; i < 50'000'000 && !request.Done(); ++i) std::this_thread::yield();
    return request.Done();
}

TEST(HttpClientGetTest, AnswersAreKeptOnlyWhenTheyCameWholeAndGood) {
    struct Case {
        const char* what;
        std::optional<LocalHttpServer::Reply> reply;  // none: nothing listens
        bool succeeded;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"a sheet", LocalHttpServer::Reply{200, "id,name\n1,Fire\n"}, true, 200, "id,name\n1,Fire\n"},
        {"an empty answer", LocalHttpServer::Reply{200, ""}, true, 200, ""},
        {"exactly at the cap", LocalHttpServer::Reply{200, std::string(kCap, 'x')}, true, 200,
         std::string(kCap, 'x')},
        {"one byte over the cap", LocalHttpServer::Reply{200, std::string(kCap + 1, 'x')}, false, 200, ""},
        {"a server error", LocalHttpServer::Reply{500, "broken"}, false, 500, ""},
        {"not found", LocalHttpServer::Reply{404, "missing"}, false, 404, ""},
        {"an unreachable port", std::nullopt, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both start empty in each case, so the one that is needed is made and is gone again
        // before the next case.
        std::optional<LocalHttpServer> server;
        std::optional<LocalHttpServer::ClosedPort> closed;
        std::string origin;
        if (c.reply) {
            server.emplace(LocalHttpServer::Answer::Ok, *c.reply);
            origin = server->Origin();
        } else {
            closed.emplace();
            origin = closed->Origin();
        }
        // The limit includes its own value: 64 bytes succeed, while 65 fail although status 200 is
        // still reported.
        HttpClient client(HttpClientDef{.maxResponseBytes = kCap});
        const auto request = client.Get(origin + "/sheet?gid=3");
        ASSERT_TRUE(Finished(*request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Body(), c.body);
        if (server) {
            // Exactly one head also shows that a 500 or 404 is not asked for a second time.
            ASSERT_EQ(server->Heads().size(), 1u);
            EXPECT_EQ(server->Heads()[0].rfind("GET /sheet?gid=3 HTTP/1.1\r\n", 0), 0u) << server->Heads()[0];
            EXPECT_EQ(server->Bodies()[0], "");
        }
    }
}

TEST(HttpClientGetTest, AnAddressThatIsNotHttpFailsAtOnce) {
    HttpClient client;
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        const auto request = client.Get(url);
        // Nothing waits here: the request must already be over when Get returns it.
        EXPECT_TRUE(request->Done()) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
    }
}

TEST(HttpClientGetTest, DestroyingTheClientCancelsAStalledDownload) {
    LocalHttpServer server(LocalHttpServer::Answer::Never);
    // Held outside the block so that the request can still be read once its client is gone.
    std::shared_ptr<const HttpRequest> request;
    {
        HttpClient client;
        request = client.Get(server.Origin() + "/sheet");
        // The head must reach the server first, or the client could be destroyed before there is a
        // download to cancel.
        for (long i = 0; i < 50'000'000 && server.Heads().empty(); ++i) std::this_thread::yield();
        ASSERT_EQ(server.Heads().size(), 1u);
        EXPECT_FALSE(request->Done());
    }
    EXPECT_TRUE(request->Done());
    EXPECT_FALSE(request->Succeeded());
}

}  // namespace
