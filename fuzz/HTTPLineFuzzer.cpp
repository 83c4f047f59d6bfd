// A line a server sent, on any bytes (decoded as UTF-8, as the transfer does): as a header it
// gives a header only of the vocabulary with a value that is already trimmed and not empty,
// whose line read again gives the same header; as a status line it gives a response only for a
// line that starts with "HTTP/", whose status, when it has one, writes back its own code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPResponse.h"

using zebCore::cString;
using zebNetworking::cHTTPHeader;
using zebNetworking::cHTTPResponse;
using zebTypes::tPointer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    const cString line(reinterpret_cast<const char*>(data), 0, static_cast<int>(size));
    const tPointer<cHTTPHeader> header(cHTTPHeader::parse(line));
    // Texts with a 0 unit compare and copy only up to it: such lines are read, not checked.
    if (header && line.indexOf(static_cast<unsigned short>(0)) < 0) {
        const cString value(*header->getValue());
        if (header->getHeaderType() == nullptr || value.isEmpty() || !value.trim().equals(value))
            std::abort();
        const tPointer<cHTTPHeader> again(cHTTPHeader::parse(cString(header->toString())));
        if (!again || again->getHeaderType() != header->getHeaderType() || !again->getValue()->equals(value))
            std::abort();
    }
    const tPointer<cHTTPResponse> response(cHTTPResponse::parse(line));
    if (response) {
        if (!line.startsWith(zebCore::cStringBase("HTTP/")))
            std::abort();
        if (response->getStatusType() != nullptr) {
            const cString head(response->toString());
            if (!head.contains(response->getStatusType()->toString()))
                std::abort();
        }
    }
    return 0;
}
