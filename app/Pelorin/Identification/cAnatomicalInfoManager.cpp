#include "Pelorin/Identification/cAnatomicalInfoManager.h"

namespace Pelorin {

cAnatomicalInfoManager::cAnatomicalInfoManager()
    : mSets(new zebCore::cSelectionList<zebSomadex::cAnatomicalTermInfoSet*>())
{
}

cAnatomicalInfoManager::~cAnatomicalInfoManager() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAnatomicalInfoManager, ZEB_FACTORY(Pelorin::cAnatomicalInfoManager), zebCore::cObject)
