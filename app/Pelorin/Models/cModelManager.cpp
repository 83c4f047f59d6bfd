#include "Pelorin/Models/cModelManager.h"

namespace Pelorin {

cModelManager::cModelManager()
    : mModels(new zebCore::cArrayList<zebGraphics::cModel*>(0))
    , mModelStates(new tModelStates(0))
{
}

cModelManager::cModelManager(const zebIO::cURI&)
    : cModelManager()
{
}

cModelManager::~cModelManager() = default;

bool cModelManager::setSelectedModelState(cModelState* state)
{
    mSelectedModelState = state;
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelManager, ZEB_NO_FACTORY, zebCore::cObject)
