#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebIO {

// A file name split at its last "." into name and extension.
class cFilename : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cFilename)

    cFilename();
    explicit cFilename(const zebCore::cStringBase& fullName);
    cFilename(const cFilename& other);
    cFilename& operator=(const cFilename& other);

    // The text before the last "." (the whole text when there is none).
    zebCore::cString getName() const { return mName; }
    // The text after the last ".", without it; empty when there is none.
    zebCore::cString getExtension() const { return mExtension; }
    // Name + "." + extension; the name alone when the extension is empty.
    zebCore::cString getFullName() const;

    zebCore::cStringBase toString() const override;

private:
    zebCore::cString mName;
    zebCore::cString mExtension;
};

} // namespace zebIO
