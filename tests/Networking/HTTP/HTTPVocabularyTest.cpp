// The HTTP vocabulary: header names, header lines read and written, request methods, status
// types, status lines and the texts of messages and responses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPHeaderType.h"
#include "Networking/HTTP/cHTTPMessage.h"
#include "Networking/HTTP/cHTTPRequestMethodType.h"
#include "Networking/HTTP/cHTTPResponse.h"
#include "Networking/HTTP/cHTTPResponseStatusType.h"

using zebCore::cString;
using zebNetworking::cHTTPHeader;
using zebNetworking::cHTTPHeaderType;
using zebNetworking::cHTTPMessage;
using zebNetworking::cHTTPRequestMethodType;
using zebNetworking::cHTTPResponse;
using zebNetworking::cHTTPResponseStatusType;
using zebTypes::tPointer;

namespace httpVocabularyTest {

// Both hooks call recyclePool on the one shared cMemoryManager, so every test here begins and ends
// with a recycled pool, whatever ran earlier in the same process.
class HTTPVocabularyTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

TEST_F(HTTPVocabularyTest, FortyEightHeaderNamesInTheirOrder)
{
    // Position counts as much as spelling, because the loop below compares entry i with value i. A
    // name inserted before "Age" (index 5) would shift "Age" and everything after it.
    const std::vector<std::string> names = {
        "Accept", "Accept-Charset", "Accept-Encoding", "Accept-Language", "Accept-Ranges", "Age", "Allow",
        "Authorization", "Cache-Control", "Connection", "Content-Disposition", "Content-Encoding",
        "Content-Language", "Content-Length", "Content-Location", "Content-MD5", "Content-Range", "Content-Type",
        "Content-Date", "Date", "ETag", "Expect", "Expires", "From", "Host", "If-Match", "If-Modified-Since",
        "If-None-Match", "If-Range", "If-Unmodified-Since", "Last-Modified", "Location", "Max-Forwards", "Pragma",
        "Proxy-Authenticate", "Proxy-Authorization", "Range", "Referer", "Retry-After", "Server", "TE", "Trailer",
        "Transfer-Encoding", "Upgrade", "User-Agent", "Vary", "Warning", "WWW-Authenticate"};
    // The counts are asserted, not just expected: the loop reads indices 0 to 47 of three lists,
    // so a wrong count has to end the test before an index runs past an end.
    ASSERT_EQ(cHTTPHeaderType::getValues()->getCount(), 48);
    ASSERT_EQ(cHTTPHeaderType::HEADER_TYPES->size(), 48);
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(cHTTPHeaderType::getValues()->get(i)->toString().toStdString(), names[static_cast<std::size_t>(i)]);
        // This compares pointers. HEADER_TYPES and getValues() must hold the same objects in the
        // same order, not equal copies, because header types are compared by address throughout
        // these tests.
        EXPECT_EQ(cHTTPHeaderType::HEADER_TYPES->get(i), cHTTPHeaderType::getValues()->get(i));
    }
    // The lookup is exact, including case: "If-Modified-Since" finds the shared constant, while
    // "accept" finds nothing although "Accept" is in the list.
    EXPECT_EQ(cHTTPHeaderType::forName(cString("If-Modified-Since")), cHTTPHeaderType::IF_MODIFIED_SINCE.get());
    EXPECT_EQ(cHTTPHeaderType::forName(cString("accept")), nullptr);
    EXPECT_EQ(cHTTPHeaderType::forName(cString("")), nullptr);
    // Reflection goes by the field's name, with an underscore and all capitals, not by the header
    // text "WWW-Authenticate". Both ways must lead to the same object.
    EXPECT_EQ(cHTTPHeaderType::ZEB_CLASS->getField(zebCore::cStringBase("WWW_AUTHENTICATE"))->getObject(),
              cHTTPHeaderType::WWW_AUTHENTICATE.get());
}

// A line becomes a header only when a known name stands directly before a colon and something
// other than blanks follows it. In every other row parse answers null rather than a half-filled
// header.
TEST_F(HTTPVocabularyTest, HeaderLines)
{
    struct Case
    {
        const char* line;
        const cHTTPHeaderType* type; // null: no header
        // Compared only in rows that have a type; in the refused rows it is never read.
        const char* value;
    };
    // The rows come in near pairs. "Content-Length: 1234" is read, but a lower-case name or a
    // blank before the colon is refused. Colons in front of the name are skipped, so "::Accept:"
    // still finds Accept, and blanks, tabs and the line end around the value are cut. The Date row
    // shows that colons inside the value, as in 20:30:17, do not split it again.
    const Case cases[] = {
        {"Content-Length: 1234\r\n", cHTTPHeaderType::CONTENT_LENGTH.get(), "1234"},
        {"content-length: 1234\r\n", nullptr, ""},
        {"Content-Length : 1234\r\n", nullptr, ""},
        {"X-Custom: a\r\n", nullptr, ""},
        {"Content-Date: x", cHTTPHeaderType::CONTENT_DATE.get(), "x"},
        {"Content-Type:", nullptr, ""},
        {"Content-Type:   \r\n", nullptr, ""},
        {"Date: Mon, 14 Dec 2026 20:30:17 GMT\r\n", cHTTPHeaderType::DATE.get(), "Mon, 14 Dec 2026 20:30:17 GMT"},
        {":Accept: text/xml", cHTTPHeaderType::ACCEPT.get(), "text/xml"},
        {"::Accept:\ttext/xml\t", cHTTPHeaderType::ACCEPT.get(), "text/xml"},
        {"\r\n", nullptr, ""},
        {"", nullptr, ""},
        {":", nullptr, ""},
        {"HTTP/1.1 200 OK\r\n", nullptr, ""},
        {"Content-Type", nullptr, ""},
    };
    for (const Case& c : cases) {
        tPointer<cHTTPHeader> header(cHTTPHeader::parse(cString(c.line)));
        // Refused rows must leave the loop body here, as the checks below dereference the header.
        if (c.type == nullptr) {
            EXPECT_FALSE(header) << c.line;
            continue;
        }
        // An assertion returns from the whole test, so after a missing header the later rows are
        // not tried; going on would dereference null.
        ASSERT_TRUE(header) << c.line;
        EXPECT_EQ(header->getHeaderType(), c.type) << c.line;
        EXPECT_EQ(header->getValue()->toStdString(), c.value) << c.line;
    }
}

TEST_F(HTTPVocabularyTest, HeadersAreWrittenAsLinesAndEqualOnlyThemselves)
{
    // The text is name, colon, one space and value, without a line end. Whoever writes several
    // headers adds the "\r\n", as the response text in the last test shows.
    tPointer<cHTTPHeader> accept(new cHTTPHeader(cHTTPHeaderType::ACCEPT.get(), cString("a/b")));
    EXPECT_EQ(accept->toString().toStdString(), "Accept: a/b");
    tPointer<cHTTPHeader> expect(new cHTTPHeader(cHTTPHeaderType::EXPECT.get(), cString("")));
    EXPECT_EQ(expect->toString().toStdString(), "Expect: ");
    // The setters report a refused null by returning false, and the header keeps the type it had.
    EXPECT_FALSE(accept->setHeaderType(nullptr));
    EXPECT_FALSE(accept->setValue(nullptr));
    EXPECT_EQ(accept->getHeaderType(), cHTTPHeaderType::ACCEPT.get());

    // Two headers with the same type and the same value both stay in the collection. If headers
    // compared equal by content, a collection without duplicates would end up with 1 here instead
    // of 2.
    tPointer<cHTTPMessage> message(new cHTTPMessage());
    message->getHeaders()->add(new cHTTPHeader(cHTTPHeaderType::ACCEPT.get(), cString("x")));
    message->getHeaders()->add(new cHTTPHeader(cHTTPHeaderType::ACCEPT.get(), cString("x")));
    EXPECT_EQ(message->getHeaders()->getSize()->get(), 2);
}

TEST_F(HTTPVocabularyTest, RequestMethods)
{
    ASSERT_EQ(cHTTPRequestMethodType::getValues()->getCount(), 8);
    // Only the two ends of the list are pinned, index 0 and index 7, which together with the count
    // catches a method added at either end.
    EXPECT_EQ(cHTTPRequestMethodType::getValues()->get(0), cHTTPRequestMethodType::CONNECT.get());
    EXPECT_EQ(cHTTPRequestMethodType::getValues()->get(7), cHTTPRequestMethodType::TRACE.get());
    // Unlike header names, method names are found in any of the tried spellings, "post" and "Post"
    // alike. PATCH is not one of the eight and gives null.
    EXPECT_EQ(cHTTPRequestMethodType::forName(cString("post")), cHTTPRequestMethodType::POST.get());
    EXPECT_EQ(cHTTPRequestMethodType::forName(cString("Post")), cHTTPRequestMethodType::POST.get());
    EXPECT_EQ(cHTTPRequestMethodType::forName(cString("PATCH")), nullptr);
}

TEST_F(HTTPVocabularyTest, StatusTypes)
{
    ASSERT_EQ(cHTTPResponseStatusType::getValues()->getCount(), 39);
    EXPECT_EQ(cHTTPResponseStatusType::NOT_FOUND->toString().toStdString(), "404 Not Found");
    EXPECT_EQ(cHTTPResponseStatusType::REQUEST_TIME_OUT->toString().toStdString(), "408 Request Time-out");
    EXPECT_EQ(cHTTPResponseStatusType::HTTP_VERSION_NOT_SUPPORTED->getName()->toStdString(), "HTTP Version not supported");
    EXPECT_EQ(cHTTPResponseStatusType::forCode(307), cHTTPResponseStatusType::TEMPORARY_REDIRECT.get());
    // Null is the answer for numbers outside the known codes (0, 600) and also for gaps between
    // them: 306 lies just below the known 307, and 102 and 199 are not taken for a general 1xx
    // status.
    for (int code : {306, 0, 600, 102, 199})
        EXPECT_EQ(cHTTPResponseStatusType::forCode(code), nullptr) << code;
    // Each status carries the protocol version it belongs to, as one of the shared version
    // objects, so the pointers can be compared.
    EXPECT_EQ(cHTTPResponseStatusType::OK->getVersion(), cHTTPMessage::HTTP_VERSION_1_0.get());
    EXPECT_EQ(cHTTPResponseStatusType::CONTINUE->getVersion(), cHTTPMessage::HTTP_VERSION_1_1.get());
    // Starting from 0 and requiring each code to be greater than the one before proves that the
    // codes are positive, ascending and free of duplicates. Without duplicates forCode can lead
    // back from every code to its own object, which the loop checks too.
    int previous = 0;
    for (int i = 0; i < 39; ++i) {
        const cHTTPResponseStatusType* status = cHTTPResponseStatusType::getValues()->get(i);
        EXPECT_GT(status->getCode(), previous);
        EXPECT_EQ(cHTTPResponseStatusType::forCode(status->getCode()), status);
        previous = status->getCode();
    }
}

TEST_F(HTTPVocabularyTest, StatusLines)
{
    // Two kinds of failure are kept apart: response is false when parse gives no object at all,
    // while a null status means a response whose status could not be determined.
    struct Case
    {
        const char* line;
        bool response;
        const cHTTPResponseStatusType* status;
        const char* version;
    };
    // The capital "HTTP/" decides whether there is a response. After that the version is kept even
    // if the rest is unusable: an unknown code (418), a code without a text behind it, a second
    // space before the code, or letters in its place all give a null status with version 1.1.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\n", true, cHTTPResponseStatusType::OK.get(), "1.1"},
        {"HTTP/1.0 404 Not Found\r\n", true, cHTTPResponseStatusType::NOT_FOUND.get(), "1.0"},
        {"HTTP/1.1 418 Teapot", true, nullptr, "1.1"},
        {"HTTP/1.1 200\r\n", true, nullptr, "1.1"},
        {"HTTP/1.1  200 OK", true, nullptr, "1.1"},
        {"HTTP/1.1 abc OK", true, nullptr, "1.1"},
        {"http/1.1 200 OK", false, nullptr, ""},
        {"Content-Type: text/xml", false, nullptr, ""},
    };
    for (const Case& c : cases) {
        tPointer<cHTTPResponse> response(cHTTPResponse::parse(cString(c.line)));
        if (!c.response) {
            EXPECT_FALSE(response) << c.line;
            continue;
        }
        ASSERT_TRUE(response) << c.line;
        EXPECT_EQ(response->getStatusType(), c.status) << c.line;
        EXPECT_EQ(response->getVersion()->toString().toStdString(), c.version) << c.line;
        // parse reads the status line alone, so the header collection starts out with nothing in
        // it.
        EXPECT_EQ(response->getHeaders()->getSize()->get(), 0) << c.line;
    }
}

TEST_F(HTTPVocabularyTest, TheTextsOfMessagesAndResponses)
{
    // A new response is already complete: 200 OK in version 1.1. Its text is the status line, one
    // line per header and a blank line, so with no headers the two line ends follow each other
    // directly.
    tPointer<cHTTPResponse> response(new cHTTPResponse());
    EXPECT_EQ(response->getStatusType(), cHTTPResponseStatusType::OK.get());
    EXPECT_EQ(response->toString().toStdString(), "HTTP/1.1 200 OK\r\n\r\n");
    response->setStatusType(cHTTPResponseStatusType::NOT_FOUND.get());
    response->setVersion(cHTTPMessage::HTTP_VERSION_1_0.get());
    response->getHeaders()->add(new cHTTPHeader(cHTTPHeaderType::CONTENT_TYPE.get(), cString("text/xml")));
    EXPECT_EQ(response->toString().toStdString(), "HTTP/1.0 404 Not Found\r\nContent-Type: text/xml\r\n\r\n");
    // getHeader searches by type object. A type that is not present and a null type both give
    // null, so callers have to check before using the result.
    EXPECT_EQ(response->getHeader(cHTTPHeaderType::CONTENT_TYPE.get())->getValue()->toStdString(), "text/xml");
    EXPECT_EQ(response->getHeader(cHTTPHeaderType::ACCEPT.get()), nullptr);
    EXPECT_EQ(response->getHeader(nullptr), nullptr);
    EXPECT_FALSE(response->setStatusType(nullptr));
    EXPECT_FALSE(response->setVersion(nullptr));

    tPointer<cHTTPMessage> message(new cHTTPMessage());
    // A plain message writes its version in a form of its own, ended by "\n" alone; the response
    // replaces that with the protocol's status line.
    EXPECT_EQ(message->toString().toStdString(), "Version: 1.1\n");
    message->setVersion(new zebCore::cVersion(cString("2")));
    EXPECT_EQ(message->toString().toStdString(), "Version: 2.0\n");
    tPointer<cHTTPResponse> two(new cHTTPResponse());
    // The same version "2" is written in two ways: the message above fills it up to "2.0", while
    // the status line keeps the short "HTTP/2".
    two->setVersion(new zebCore::cVersion(cString("2")));
    EXPECT_EQ(two->toString().toStdString(), "HTTP/2 200 OK\r\n\r\n");
}

} // namespace httpVocabularyTest
