#pragma once

#include "Core/Text/cStringBase.h"

namespace zebCore {

// Thrown by value, with a message, by code that cannot go on.
class cExceptionBase
{
public:
    explicit cExceptionBase(const cStringBase& message);
    virtual ~cExceptionBase();

    const cStringBase& getMessage() const { return mMessage; }

private:
    cStringBase mMessage;
};

} // namespace zebCore
