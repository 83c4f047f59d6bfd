#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "IO/Locations/cURI.h"
#include "Networking/Downloads/cFileDownloader.h"
#include "Networking/HTTP/cHTTPRequestMethodType.h"
#include "WebServices/REST/cRESTResponse.h"

namespace zebWebServices {

// Sends one request at a time to a web service and turns the answer into a response object.
// Requests are GETs, or POSTs of an object written as XML by the serializer handler registered
// under the client's resource name; the address is resolved against the base URI; the request
// names its document format in a versioned media type (Accept and Content-Type). Only the
// status OK counts as success; its body is read by the deserializer handler of the resource
// name. Every outcome comes back as a response: the client never throws and shows nothing.
//
// Threads: a request blocks its thread for the whole transfer; the cancel flag may be set
// from another thread and stops the transfer.
class cRESTClient : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cRESTClient)

    cRESTClient();
    ~cRESTClient() override;

    zebCore::cString* getResourceName() const { return mResourceName.get(); }
    bool setResourceName(zebCore::cString* name);
    const cRESTSerializationType* getSerializationType() const { return mSerializationType.get(); }
    bool setSerializationType(const cRESTSerializationType* type);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    bool setVersion(zebCore::cVersion* version);
    zebIO::cURI* getBaseURI() const { return mBaseURI.get(); }
    bool setBaseURI(zebIO::cURI* uri);
    zebCore::cBoolean* getCancelFlag() const { return mCancelFlag.get(); }
    // Null is refused.
    bool setCancelFlag(zebCore::cBoolean* flag);
    // The downloader of the latest request.
    zebNetworking::cFileDownloader* getDownloader() const { return mDownloader.get(); }

    // "application/", the resource name, "+", the serialization type's name and, with a
    // version, "; version=" and the version.
    zebCore::cString getMediaType() const;

    cRESTResponse* get(const zebIO::cURI& uri);
    cRESTResponse* post(const zebIO::cURI& uri, zebCore::cObject* object);
    // A POST with the body, or a GET for any other method.
    cRESTResponse* request(const zebNetworking::cHTTPRequestMethodType* method, const zebIO::cURI& uri,
                           zebCore::cBuffer<unsigned char>* body);

    // The response made from a server's answer (status, headers and body) to a request for the
    // URI as it was given; what request does once the transfer has ended.
    cRESTResponse* readAnswer(zebNetworking::cHTTPResponse* answer, const zebCore::cBuffer<unsigned char>* body,
                              const zebIO::cURI& uri);

private:
    cRESTClient(const cRESTClient&) = delete;
    cRESTClient& operator=(const cRESTClient&) = delete;

    // The object written as this client's document; null when it cannot be.
    zebCore::cBuffer<unsigned char>* serialize(zebCore::cObject* object) const;
    // The object read from this client's document; null when it cannot be.
    zebCore::cObject* deserialize(const zebCore::cBuffer<unsigned char>* body) const;

    zebTypes::tPointer<zebCore::cString> mResourceName;
    zebTypes::tPointer<const cRESTSerializationType> mSerializationType;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebIO::cURI> mBaseURI;
    zebTypes::tPointer<zebNetworking::cFileDownloader> mDownloader;
    zebTypes::tPointer<zebCore::cBoolean> mCancelFlag;
};

} // namespace zebWebServices
