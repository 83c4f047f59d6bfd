#include "Pelorin/Identification/cDatabaseManager.h"

namespace Pelorin {

cDatabaseManager::cDatabaseManager() = default;

cDatabaseManager::~cDatabaseManager() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDatabaseManager, ZEB_FACTORY(Pelorin::cDatabaseManager), zebCore::cObject)
