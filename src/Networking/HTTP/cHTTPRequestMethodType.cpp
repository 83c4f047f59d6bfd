#include "Networking/HTTP/cHTTPRequestMethodType.h"

namespace zebNetworking {

const cHTTPRequestMethodType* cHTTPRequestMethodType::forName(const zebCore::cStringBase& name)
{
    return findByName(name);
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cHTTPRequestMethodType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebNetworking::cHTTPRequestMethodType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, CONNECT, "CONNECT")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, DELETE, "DELETE")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, GET, "GET")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, HEAD, "HEAD")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, OPTIONS, "OPTIONS")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, POST, "POST")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, PUT, "PUT")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPRequestMethodType, TRACE, "TRACE")
