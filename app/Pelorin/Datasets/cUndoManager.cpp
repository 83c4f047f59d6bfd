#include "Pelorin/Datasets/cUndoManager.h"

#include "Core/Text/cNativeLocalization.h"

namespace Pelorin {

cUndoManager::cUndoManager()
    : zebUtilities::cUndoManager(zebCore::cNativeLocalization::getLocalizedString(118),
                                 zebCore::cNativeLocalization::getLocalizedString(119))
{
}

cUndoManager::~cUndoManager() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cUndoManager, ZEB_FACTORY(Pelorin::cUndoManager), zebUtilities::cUndoManager)
