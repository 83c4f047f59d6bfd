#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebIO {

// A sink of bytes written front to back. A stream closes itself when it goes.
class cOutputStream : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOutputStream)

    // Writes count bytes at the current position: the count written (less on a failure; 0 for
    // null bytes, a negative count or a closed stream).
    virtual int write(const unsigned char* bytes, const int& count) = 0;
    // Hands buffered bytes on.
    virtual void flush() {}
    // Ends writing.
    virtual void close() {}
    // Whether a write or the close failed.
    virtual bool hasFailed() const { return false; }
};

} // namespace zebIO
