#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Models/cModel.h"
#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

// The manager of the additional models. Its loading and its scene come with the models' own
// work; until then it holds the loaded models, the placed model states and the current one.
class cModelManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModelManager)

    using tModels = zebCore::cArrayList<zebGraphics::cModel*>;
    using tModelStates = zebCore::cArrayList<cModelState*>;

    cModelManager();
    ~cModelManager() override;

    tModels* getModels() const { return mModels.get(); }
    tModelStates* getModelStates() const { return mModelStates.get(); }
    cModelState* getCurrentModelState() const { return mCurrentModelState.get(); }
    // Null clears it; true.
    bool setCurrentModelState(cModelState* state);

private:
    zebTypes::tPointer<tModels> mModels;
    zebTypes::tPointer<tModelStates> mModelStates;
    zebTypes::tPointer<cModelState> mCurrentModelState;
};

} // namespace Pelorin
