// The REST client against a loopback server: its media type, objects posted and fetched, and
// the exact texts of every kind of failure.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Networking/support/NetworkingTestSupport.h"
#include "Platform/NetworkSettings.h"
#include "WebServices/REST/cRESTClient.h"
#include "WebServices/support/NoteDocuments.h"

using zebCore::cString;
using zebWebServices::cRESTClient;
using zebWebServices::cRESTResponse;
using zebWebServices::cRESTResponseStatus;
using networkingTest::LoopbackHTTPServer;
using zebTypes::tPointer;

namespace restClientTest {

// Turns a missing message into "(none)", so that it can be compared and printed like any other
// text.
std::string message(const cRESTResponse* response)
{
    return response->getErrorMessage() == nullptr ? "(none)" : response->getErrorMessage()->toStdString();
}

class RESTClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        // Runs before each test, so the handlers are registered again with new objects every time.
        restTest::registerNoteHandlers();
        // Requests go straight to the loopback server, whatever proxy the machine is set up with.
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
        client = new cRESTClient();
        client->setResourceName(new cString(restTest::NOTE_RESOURCE));
        client->setVersion(new zebCore::cVersion(cString("1.0")));
        // The tests pass paths such as /created, which the client resolves against this address.
        client->setBaseURI(new zebIO::cURI(cString(server.url("/"))));
    }
    void TearDown() override
    {
        // The client goes first, while the server and resolver are still there. The shared
        // resolver must be unset as well, because it points at a member that is destroyed with
        // this fixture.
        client = nullptr;
        zebPlatform::ProxyResolver::setShared(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    static LoopbackHTTPServer::Route answer(int status, const std::string& reason, const std::string& type,
                                            const std::string& body)
    {
        LoopbackHTTPServer::Route route;
        route.status = status;
        route.reason = reason;
        route.body = body;
        // An empty type leaves the route without a Content-Type of its own.
        if (!type.empty())
            route.headers = {{"Content-Type", type}};
        return route;
    }
    static zebIO::cURI uri(const char* text) { return zebIO::cURI(cString(text)); }

    LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
    tPointer<cRESTClient> client;
};

TEST_F(RESTClientTest, TheMediaType)
{
    EXPECT_EQ(client->getMediaType().toStdString(), "application/vnd.test.note+xml; version=1.0");
    tPointer<cRESTClient> bare(new cRESTClient());
    // The name and the version are optional parts: without a name nothing stands before +xml, and
    // without a version the parameter is dropped with its semicolon.
    EXPECT_EQ(bare->getMediaType().toStdString(), "application/+xml");
    bare->setResourceName(new cString("vnd.halvane.pelorin-state"));
    EXPECT_EQ(bare->getMediaType().toStdString(), "application/vnd.halvane.pelorin-state+xml");
    // A null flag is refused.
    EXPECT_FALSE(bare->setCancelFlag(nullptr));
}

TEST_F(RESTClientTest, AGetReadsTheObjectOfTheAnswer)
{
    // The route is registered without a query and still answers the request below, whose recorded
    // path keeps the query with its percent escapes unchanged.
    server.route("/services/share", answer(200, "OK", "application/vnd.test.note+xml", "<note>hello</note>"));
    tPointer<cRESTResponse> response(client->get(uri("/services/share?url=x-pln%3A%2F%2Fa")));
    // Stops here on failure and prints the client's own message, since the object read next exists
    // only after success.
    ASSERT_EQ(response->getStatus(), cRESTResponseStatus::REST_SUCCESS.get()) << message(response.get());
    auto* object = dynamic_cast<cString*>(response->getObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->toStdString(), "hello");
    EXPECT_EQ(response->getErrorMessage(), nullptr);
    ASSERT_EQ(server.requestCount(), 1u);
    const LoopbackHTTPServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/services/share?url=x-pln%3A%2F%2Fa");
    EXPECT_EQ(request.header("Accept"), "application/vnd.test.note+xml; version=1.0");
    // A GET has no body, yet it names the media type in this header as well as in Accept.
    EXPECT_EQ(request.header("Content-Type"), "application/vnd.test.note+xml; version=1.0");
    EXPECT_FALSE(request.hasHeader("Expect"));
}

TEST_F(RESTClientTest, APostSendsTheObjectAsTheDocument)
{
    server.route("/services/share", answer(200, "OK", "application/vnd.test.note+xml", "<note>stored</note>"));
    tPointer<cRESTResponse> response(client->post(uri("/services/share"), tPointer<cString>(new cString("a state"))));
    ASSERT_EQ(response->getStatus(), cRESTResponseStatus::REST_SUCCESS.get()) << message(response.get());
    EXPECT_EQ(dynamic_cast<cString*>(response->getObject())->toStdString(), "stored");
    const LoopbackHTTPServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    // Searched for as a part of the body, because an XML declaration stands before the element.
    EXPECT_NE(request.body.find("<note>a state</note>"), std::string::npos);
}

TEST_F(RESTClientTest, TheTextsOfFailures)
{
    server.route("/created", answer(201, "Created", "text/html", "<p>made</p>"));
    server.route("/created-xml", answer(201, "Created", "application/vnd.test.note+xml", "<note>x</note>"));
    server.route("/other", answer(200, "OK", "application/xml", "<other/>"));
    server.route("/empty", answer(200, "OK", "", ""));
    struct Case
    {
        const char* path;
        const char* message;
        int status; // of the HTTP response kept; 0: none kept
    };
    // A text is made of the status line, a detail and the URI as the caller gave it. The detail is
    // the body for 404 and 201, and a fixed phrase for a 200 that yields no object. No route
    // exists for /services/share here, so the server's own 404 answers. A 201 with a document of
    // the note type is also an error, but one without a message.
    const Case cases[] = {
        {"/services/share", "Error from server: 404 Not Found: Not here; URI: /services/share", 404},
        {"/created", "Error from server: 201 Created: <p>made</p>; URI: /created", 201},
        {"/created-xml", "(none)", 201},
        {"/other", "Error from server: 200 OK: Could not deserialize response; URI: /other", 200},
        {"/empty", "Error from server: 200 OK: Could not deserialize response; URI: /empty", 200},
    };
    for (const Case& c : cases) {
        tPointer<cRESTResponse> response(client->get(uri(c.path)));
        EXPECT_EQ(response->getStatus(), cRESTResponseStatus::REST_ERROR.get()) << c.path;
        EXPECT_EQ(message(response.get()), c.message) << c.path;
        // The HTTP response is kept even though the call failed; the ASSERT protects the access to
        // its status code below.
        ASSERT_NE(response->getHTTPResponse(), nullptr) << c.path;
        EXPECT_EQ(response->getHTTPResponse()->getStatusType()->getCode(), c.status) << c.path;
        EXPECT_EQ(response->getObject(), nullptr) << c.path;
    }
    // With nothing to post the client fails before it sends anything, so there is no HTTP response
    // either.
    tPointer<cRESTResponse> none(client->post(uri("/services/share"), nullptr));
    EXPECT_EQ(message(none.get()), "No POST data specified");
    EXPECT_EQ(none->getHTTPResponse(), nullptr);
    // No handler is registered for this resource name. The client has no base URI either, but the
    // message shows that serialization is what fails.
    tPointer<cRESTClient> unknown(new cRESTClient());
    unknown->setResourceName(new cString("vnd.nobody"));
    tPointer<cRESTResponse> unwritable(unknown->post(uri("/x"), tPointer<cString>(new cString("y"))));
    EXPECT_EQ(message(unwritable.get()), "Could not serialize post object");
}

TEST_F(RESTClientTest, AnUnreachableServerIsNamedWithTheResolvedAddress)
{
    int closedPort;
    {
        // The server picks a port and gives it up at the end of this block, so nothing listens
        // there when the client connects.
        LoopbackHTTPServer gone;
        closedPort = gone.port();
    }
    // The base ends with a slash and the path below starts without one, so the path is appended
    // after /api/. With a leading slash it would replace /api/. The message must show the joined
    // address, unlike the server errors above, which show the URI as given.
    const std::string base = "http://127.0.0.1:" + std::to_string(closedPort) + "/api/";
    client->setBaseURI(new zebIO::cURI(cString(base)));
    tPointer<cRESTResponse> response(client->get(uri("services/share")));
    EXPECT_EQ(response->getStatus(), cRESTResponseStatus::REST_ERROR.get());
    EXPECT_EQ(message(response.get()), "Error when accessing resource: " + base + "services/share");
    EXPECT_EQ(response->getHTTPResponse(), nullptr);
}

TEST_F(RESTClientTest, TheCancelFlagStopsARequest)
{
    // 2,000,000 bytes in chunks of 4096 make 489 chunks; at 20 ms each the answer takes nearly ten
    // seconds, which leaves ample time to cancel in the middle.
    LoopbackHTTPServer::Route slow = answer(200, "OK", "application/vnd.test.note+xml", std::string(2000000, ' '));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/slow", slow);
    tPointer<cRESTResponse> response;
    std::atomic<bool> done{false};
    // The request blocks its thread, so it runs apart while this thread keeps serving the main
    // loop. response is set before done and read here only after the join.
    std::thread caller = networkingTest::frameworkThread([&] {
        response = client->get(uri("/slow"));
        done = true;
    });
    // Waits until part of the answer is out, so that the flag meets a running transfer and not a
    // request that has yet to start.
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return server.bytesSent() > 0; }));
    client->getCancelFlag()->set(true);
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return done.load(); }));
    caller.join();
    ASSERT_TRUE(response);
    // A cancelled request has the same text as an unreachable server, with the resolved address.
    EXPECT_EQ(message(response.get()), "Error when accessing resource: " + server.url("/slow"));
}

} // namespace restClientTest
