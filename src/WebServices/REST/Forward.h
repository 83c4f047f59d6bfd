#pragma once

// Forward declarations of the classes in WebServices/REST.

namespace zebWebServices {
class cRESTClient;
class cRESTResponseStatus;
class cRESTSerializationType;
class cRESTResponse;
} // namespace zebWebServices
