#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"

namespace Pelorin {

// The manager of the additional models. Its work comes with its own area of the program; until
// then it is a class that the application can hold and publish, keeping the models file's address.
class cModelManager : public virtual zebCore::cObject
{
public:
    cModelManager() = default;
    explicit cModelManager(zebIO::cURI* modelsFile)
        : mModelsFile(modelsFile)
    {
    }

    zebIO::cURI* getModelsFile() const { return mModelsFile.get(); }
    // The start-up hook once the main window exists; it does nothing.
    virtual void initialize() {}

private:
    zebTypes::tPointer<zebIO::cURI> mModelsFile;
};

} // namespace Pelorin
