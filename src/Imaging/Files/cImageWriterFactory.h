#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"
#include "Imaging/Files/cImageWriter.h"

namespace zebImaging {

// Chooses an image writer by a file's extension, ignoring case: "bmp", "jpg" or "jpeg", "png".
class cImageWriterFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageWriterFactory)

    // A new writer (left to the current pool) over a file output stream for the path, which
    // replaces the file only when the whole picture has been written; null for any other
    // extension or a file that cannot be opened.
    static cImageWriter* getImageWriter(const zebCore::cStringBase& filePath);
};

} // namespace zebImaging
