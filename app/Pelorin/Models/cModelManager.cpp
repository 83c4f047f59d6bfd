#include "Pelorin/Models/cModelManager.h"

namespace Pelorin {

cModelManager::cModelManager()
    : mModels(new tModels(0))
    , mModelStates(new tModelStates(0))
{
}

cModelManager::~cModelManager() = default;

bool cModelManager::setCurrentModelState(cModelState* state)
{
    mCurrentModelState = state;
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelManager, ZEB_FACTORY(Pelorin::cModelManager), zebCore::cObject)
