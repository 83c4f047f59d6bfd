#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebNetworking {

// The request methods: eight constants named by their tokens.
class cHTTPRequestMethodType : public zebCore::cEnumeration<cHTTPRequestMethodType>
{
public:
    ZEB_DECLARE_CLASS(cHTTPRequestMethodType)

    static tConstant CONNECT;
    static tConstant DELETE;
    static tConstant GET;
    static tConstant HEAD;
    static tConstant OPTIONS;
    static tConstant POST;
    static tConstant PUT;
    static tConstant TRACE;

    // The method whose token equals the text ignoring letter case; null for any other text.
    static const cHTTPRequestMethodType* forName(const zebCore::cStringBase& name);

private:
    explicit cHTTPRequestMethodType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebNetworking
