#include "Pelorin/Datasets/cUndoManager.h"

#include "Core/Text/cNativeLocalization.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cUndoManager::cUndoManager()
    : zebUtilities::cUndoManager(zebCore::cNativeLocalization::getLocalizedString(118),
                                 zebCore::cNativeLocalization::getLocalizedString(119))
{
    // Undo and Redo of the menus and the toolbar reach it by name.
    registerCommands(true);
}

cUndoManager::~cUndoManager()
{
    registerCommands(false);
}

void cUndoManager::registerCommands(const bool& add)
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (application != nullptr)
        application->getActionEventProducerStore(store);
    if (!store)
        return;
    for (const char* command : {"Undo", "Redo"}) {
        if (add)
            store->addActionEventListener(zebCore::cString(command), this, false);
        else
            store->removeActionEventListener(zebCore::cString(command), this);
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cUndoManager, ZEB_FACTORY(Pelorin::cUndoManager), zebUtilities::cUndoManager)
