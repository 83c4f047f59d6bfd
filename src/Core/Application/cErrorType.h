#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebCore {

// The level of an error: information, warning, error or fatal error (0 to 3).
class cErrorType : public cEnumeration<cErrorType>
{
public:
    ZEB_DECLARE_CLASS(cErrorType)

    static tConstant ZEB_INFORMATION;
    static tConstant ZEB_WARNING;
    static tConstant ZEB_ERROR;
    static tConstant ZEB_FATAL_ERROR;

    cErrorType(const cStringBase& name, const int& level);

    int getLevel() const { return mLevel; }

private:
    int mLevel;
};

} // namespace zebCore
