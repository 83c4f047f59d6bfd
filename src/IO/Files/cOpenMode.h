#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebIO {

// How a file output stream opens an existing file.
class cOpenMode : public zebCore::cEnumeration<cOpenMode>
{
public:
    ZEB_DECLARE_CLASS(cOpenMode)

    // Writes go after the existing bytes.
    static tConstant APPEND;
    // The file's content is replaced by what is written (safely: see cFileOutputStream).
    static tConstant TRUNCATE;

private:
    explicit cOpenMode(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebIO
