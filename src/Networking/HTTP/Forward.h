#pragma once

// Forward declarations of the classes in Networking/HTTP.

namespace zebNetworking {
class cHTTPHeader;
class cHTTPHeaderType;
class cHTTPMessage;
class cHTTPRequestMethodType;
class cHTTPResponse;
class cHTTPResponseStatusType;
} // namespace zebNetworking
