#pragma once

#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Locations/cPath.h"

namespace zebIO {

// Opens files of the local file system: a relative location is taken relative to the
// producer's folder, an absolute "file" location as it is.
class cFileInputStreamProducer : public cInputStreamProducer
{
public:
    ZEB_DECLARE_CLASS(cFileInputStreamProducer)

    explicit cFileInputStreamProducer(const cPath& folder);

    const cPath& getPath() const { return mFolder; }

    // Null for another scheme than "file", for a host other than this computer, for a folder
    // and for a file that does not open.
    cInputStream* openInputStream(const cURI& location) override;

private:
    cPath mFolder;
};

} // namespace zebIO
