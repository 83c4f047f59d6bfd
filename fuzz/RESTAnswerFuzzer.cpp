// A web service's answer, on any bytes: the first line is its status line, the second the
// value of its Content-Type header, the rest its body. The client's response must be a success
// only for the status OK with an object read from the body, and its error message must be one
// of its own texts, a server's text following "Error from server: ".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPResponse.h"
#include "WebServices/REST/cRESTClient.h"
#include "WebServices/support/NoteDocuments.h"

using zebCore::cString;
using zebTypes::tPointer;

ZEB_DEFINE_CLASS(restTest::cNoteSerializerHandler, ZEB_FACTORY(restTest::cNoteSerializerHandler),
                 zebXML::cXMLSerializerHandler)
ZEB_DEFINE_CLASS(restTest::cNoteDeserializerHandler, ZEB_FACTORY(restTest::cNoteDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    static const bool registered = (restTest::registerNoteHandlers(), true);
    (void)registered;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\n');
    const std::size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    const std::string statusLine = input.substr(0, first);
    const std::string type = first == std::string::npos ? std::string() : input.substr(first + 1, second - first - 1);
    const std::string body = second == std::string::npos ? std::string() : input.substr(second + 1);

    tPointer<zebNetworking::cHTTPResponse> answer(zebNetworking::cHTTPResponse::parse(cString(statusLine)));
    if (!answer)
        answer = new zebNetworking::cHTTPResponse();
    if (const tPointer<zebNetworking::cHTTPHeader> header(
            zebNetworking::cHTTPHeader::parse(cString("Content-Type: " + type)));
        header)
        answer->getHeaders()->add(header.get());
    const tPointer<zebCore::cBuffer<unsigned char>> bytes(new zebCore::cBuffer<unsigned char>(
        reinterpret_cast<unsigned char*>(const_cast<char*>(body.data())), static_cast<int>(body.size()), true));

    const tPointer<zebWebServices::cRESTClient> client(new zebWebServices::cRESTClient());
    client->setResourceName(new cString(restTest::NOTE_RESOURCE));
    const tPointer<zebWebServices::cRESTResponse> response(
        client->readAnswer(answer.get(), bytes.get(), zebIO::cURI(cString("/services/share"))));
    if (!response || response->getHTTPResponse() != answer.get())
        std::abort();
    const bool ok = answer->getStatusType() == zebNetworking::cHTTPResponseStatusType::OK.get();
    if (response->getStatus() == zebWebServices::cRESTResponseStatus::REST_SUCCESS.get()) {
        if (!ok || response->getObject() == nullptr || response->getErrorMessage() != nullptr)
            std::abort();
    } else if (response->getErrorMessage() != nullptr &&
               !response->getErrorMessage()->startsWith(zebCore::cStringBase("Error from server: "))) {
        std::abort();
    }
    return 0;
}
