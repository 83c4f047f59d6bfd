#pragma once

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

// One undo step around an action of an area, named by two localised messages, on the undo
// manager published now (nothing without one).
class cUndoGroup
{
public:
    cUndoGroup(const int& undo, const int& redo)
        : mManager(zebCore::cObservablePropertyStore::getInstance()->getValueAs<zebUtilities::cUndoManager>(
              cObservedObjectType::UNDO_MANAGER))
    {
        if (mManager)
            mManager->beginUndoGroup(zebCore::cNativeLocalization::getLocalizedString(undo),
                                     zebCore::cNativeLocalization::getLocalizedString(redo));
    }
    ~cUndoGroup()
    {
        if (mManager)
            mManager->endUndoGroup();
    }
    cUndoGroup(const cUndoGroup&) = delete;
    cUndoGroup& operator=(const cUndoGroup&) = delete;

private:
    zebTypes::tPointer<zebUtilities::cUndoManager> mManager;
};

} // namespace Pelorin
