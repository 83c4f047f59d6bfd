/*
 * Runs one HTTP exchange per call and folds whatever happens into a cRESTResponse. get and post
 * both end in request, which sets up a fresh downloader with the base URI, cancel flag and
 * media-type headers, runs it and hands the answer to readAnswer. The resource name goes into the
 * media type and also selects how objects are written and read, so it must be set before an object
 * can be exchanged. Failures without a server answer carry only a text; the others carry the HTTP
 * response too.
 */
#include "WebServices/REST/cRESTClient.h"

#include "Core/Collections/cArrayList.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace zebWebServices {

using zebCore::cString;

namespace restAnswers {

// Null, dataless and empty bodies all give empty text. The size is passed along because a body is
// raw bytes and need not end in a 0.
cString textOf(const zebCore::cBuffer<unsigned char>* body)
{
    if (body == nullptr || body->getData() == nullptr || body->getSize() <= 0)
        return cString();
    return cString(reinterpret_cast<const char*>(body->getData()), 0, body->getSize());
}

// For failures with no server answer behind them: the HTTP response stays null, which tells them
// apart from errors the server sent.
cRESTResponse* errorResponse(const cString& text)
{
    auto* response = new cRESTResponse(cRESTResponseStatus::REST_ERROR.get());
    response->setErrorMessage(new cString(text));
    return response;
}

// "Error from server: <code> <phrase>: <text>; URI: <uri>" with the server's answer.
cRESTResponse* errorResponse(zebNetworking::cHTTPResponse* answer, const cString& text, const zebIO::cURI& uri)
{
    auto* response = new cRESTResponse(cRESTResponseStatus::REST_ERROR.get());
    response->setHTTPResponse(answer);
    cString message("Error from server: ");
    // With a status the message reads, for example, "Error from server: 404 Not Found: no such
    // study; URI: studies/7".
    if (answer->getStatusType() != nullptr)
        message.append(answer->getStatusType()->toString());
    message.append(": ");
    message.append(text);
    message.append("; URI: ");
    message.append(uri.toString());
    response->setErrorMessage(new cString(message));
    return response;
}

} // namespace restAnswers

// A new client speaks XML and has a cancel flag of its own, set to false. Objects can be neither
// written nor read until a resource name is set.
cRESTClient::cRESTClient()
    : mSerializationType(cRESTSerializationType::XML.get())
    , mCancelFlag(new zebCore::cBoolean(false))
{
}

cRESTClient::~cRESTClient() = default;

bool cRESTClient::setResourceName(cString* name)
{
    mResourceName = name;
    return true;
}

bool cRESTClient::setSerializationType(const cRESTSerializationType* type)
{
    mSerializationType = type;
    return true;
}

bool cRESTClient::setVersion(zebCore::cVersion* version)
{
    mVersion = version;
    return true;
}

bool cRESTClient::setBaseURI(zebIO::cURI* uri)
{
    mBaseURI = uri;
    return true;
}

// Refusing null keeps mCancelFlag set at all times. request hands over the flag it finds when it
// starts, so a flag set later counts from the next request on.
bool cRESTClient::setCancelFlag(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mCancelFlag = flag;
    return true;
}

// Resource name study, format XML and a version printed as 2.1 give "application/study+xml;
// version=2.1".
cString cRESTClient::getMediaType() const
{
    cString type("application/");
    if (mResourceName)
        type.append(*mResourceName);
    type.append("+");
    if (mSerializationType)
        type.append(*mSerializationType->getName());
    if (mVersion) {
        type.append("; version=");
        type.append(mVersion->toString());
    }
    return type;
}

cRESTResponse* cRESTClient::get(const zebIO::cURI& uri)
{
    return request(zebNetworking::cHTTPRequestMethodType::GET.get(), uri, nullptr);
}

// A null object goes on as a null body, which request turns into its "No POST data specified"
// error. An object that cannot be written ends here, before a downloader is made.
cRESTResponse* cRESTClient::post(const zebIO::cURI& uri, zebCore::cObject* object)
{
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> body;
    if (object != nullptr) {
        body = serialize(object);
        if (!body)
            return restAnswers::errorResponse(cString("Could not serialize post object"));
    }
    return request(zebNetworking::cHTTPRequestMethodType::POST.get(), uri, body.get());
}

cRESTResponse* cRESTClient::request(const zebNetworking::cHTTPRequestMethodType* method, const zebIO::cURI& uri,
                                    zebCore::cBuffer<unsigned char>* body)
{
    const bool posting = method == zebNetworking::cHTTPRequestMethodType::POST.get();
    if (posting && body == nullptr)
        return restAnswers::errorResponse(cString("No POST data specified"));
    // A new downloader per request keeps headers and post data of the previous one from carrying
    // over.
    mDownloader = new zebNetworking::cFileDownloader();
    zebNetworking::cFileDownloader* downloader = mDownloader.get();
    downloader->setStopFlag(mCancelFlag.get());
    // The answers of every status are read: a server's error message is in its body.
    downloader->setKeepsErrorResponses(true);
    // Without a base URI the given address is used as it stands.
    downloader->setURI(mBaseURI ? new zebIO::cURI(*mBaseURI, uri.toString()) : new zebIO::cURI(uri));
    const cString mediaType = getMediaType();
    auto* headers = new zebCore::cArrayList<zebNetworking::cHTTPHeader*>(0);
    headers->add(new zebNetworking::cHTTPHeader(zebNetworking::cHTTPHeaderType::ACCEPT.get(), mediaType));
    headers->add(new zebNetworking::cHTTPHeader(zebNetworking::cHTTPHeaderType::CONTENT_TYPE.get(), mediaType));
    headers->add(new zebNetworking::cHTTPHeader(zebNetworking::cHTTPHeaderType::EXPECT.get(), cString("")));
    downloader->setHeaders(headers);
    if (posting)
        downloader->setPostData(body);
    downloader->run();
    // A null response means there is no server answer to read. The message names the address the
    // downloader used, whereas readAnswer gets the one the caller passed in.
    if (downloader->getResponse() == nullptr)
        return restAnswers::errorResponse(cString("Error when accessing resource: ") +
                                          cString(downloader->getURI()->toString()));
    return readAnswer(downloader->getResponse(), downloader->getResponseData(), uri);
}

cRESTResponse* cRESTClient::readAnswer(zebNetworking::cHTTPResponse* answer,
                                       const zebCore::cBuffer<unsigned char>* body, const zebIO::cURI& uri)
{
    if (answer == nullptr)
        return restAnswers::errorResponse(cString("Error when accessing resource: ") + cString(uri.toString()));
    // Only 200 gets past this test: a 201 or 204 is reported as an error too, with the HTTP
    // response attached so that the caller can look at its status.
    if (answer->getStatusType() != zebNetworking::cHTTPResponseStatusType::OK.get()) {
        // A text the server sends with an error is its message; other bodies are not shown.
        const zebNetworking::cHTTPHeader* type = answer->getHeader(zebNetworking::cHTTPHeaderType::CONTENT_TYPE.get());
        // Searching within the value lets one with parameters match, such as "text/html;
        // charset=utf-8".
        const cString value = type != nullptr ? cString(*type->getValue()) : cString();
        if (value.contains(zebCore::cStringBase("text/plain")) || value.contains(zebCore::cStringBase("text/html")))
            return restAnswers::errorResponse(answer, restAnswers::textOf(body), uri);
        auto* response = new cRESTResponse(cRESTResponseStatus::REST_ERROR.get());
        response->setHTTPResponse(answer);
        return response;
    }
    if (zebNetworking::cDownloadManager::isVerboseNetwork())
        fireInformation(restAnswers::textOf(body), true);
    // An OK answer whose body yields no object is an error, so a success response is certain to
    // carry one.
    const zebTypes::tPointer<zebCore::cObject> object(deserialize(body));
    if (!object)
        return restAnswers::errorResponse(answer, cString("Could not deserialize response"), uri);
    auto* response = new cRESTResponse(cRESTResponseStatus::REST_SUCCESS.get());
    response->setHTTPResponse(answer);
    response->setObject(object.get());
    return response;
}

// The resource name is the name the object is written under; deserialize looks for the same name,
// so both directions depend on it.
zebCore::cBuffer<unsigned char>* cRESTClient::serialize(zebCore::cObject* object) const
{
    if (mSerializationType.get() != cRESTSerializationType::XML.get() || !mResourceName || mResourceName->isEmpty())
        return nullptr;
    const zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
    const zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(stream.get()));
    serializer->setEncoding(zebIO::cTextEncodingType::ZEB_UTF_8.get());
    if (!serializer->serialize(object, cString(""), *mResourceName))
        return nullptr;
    return stream->getBuffer();
}

zebCore::cObject* cRESTClient::deserialize(const zebCore::cBuffer<unsigned char>* body) const
{
    if (mSerializationType.get() != cRESTSerializationType::XML.get() || !mResourceName || mResourceName->isEmpty() ||
        body == nullptr)
        return nullptr;
    const zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(
        new zebIO::cBufferInputStream(const_cast<zebCore::cBuffer<unsigned char>*>(body))));
    if (!reader->deserialize(*mResourceName) || reader->getResults() == nullptr || reader->getResults()->size() <= 0)
        return nullptr;
    // Only the first result counts; further ones are ignored.
    zebIO::cNamedObject* first = reader->getResults()->getAt(0);
    return first != nullptr ? first->getObject() : nullptr;
}

} // namespace zebWebServices

ZEB_DEFINE_CLASS(zebWebServices::cRESTClient, ZEB_FACTORY(zebWebServices::cRESTClient), zebCore::cErrorProducer)
