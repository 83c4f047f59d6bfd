#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Models/cModel.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

// The manager of the additional models. Its loading and its scene come with the models' own
// work; until then it holds the loaded models, the placed model states and the selected one.
class cModelManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModelManager)

    using tModels = zebCore::cList<zebGraphics::cModel*>;
    using tModelStates = zebCore::cArrayList<cModelState*>;

    cModelManager();
    // The models file's location; read with the models' own work.
    explicit cModelManager(const zebIO::cURI& location);
    ~cModelManager() override;

    tModels* getModels() const { return mModels.get(); }
    tModelStates* getModelStates() const { return mModelStates.get(); }
    cModelState* getSelectedModelState() const { return mSelectedModelState.get(); }
    // Null clears it; true.
    bool setSelectedModelState(cModelState* state);

private:
    zebTypes::tPointer<tModels> mModels;
    zebTypes::tPointer<tModelStates> mModelStates;
    zebTypes::tPointer<cModelState> mSelectedModelState;
};

} // namespace Pelorin
