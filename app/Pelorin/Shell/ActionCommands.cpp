/*
 * Connects or disconnects one listener for a whole list of command names in the application's
 * action store. Without an application, a listener or a store it returns silently, so a caller
 * gets no sign that nothing was registered.
 */
#include "Pelorin/Shell/ActionCommands.h"

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin::actionCommands {

void registerCommands(zebUI::cActionEventListener* listener, const char* const* commands, const std::size_t& count,
                      const bool& add)
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    if (application == nullptr || listener == nullptr)
        return;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    if (!store)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        // Removal must get the same listener and names as the adding call, since entries are taken
        // out name by name.
        if (add)
            store->addActionEventListener(zebCore::cString(commands[i]), listener, false);
        else
            store->removeActionEventListener(zebCore::cString(commands[i]), listener);
    }
}

} // namespace Pelorin::actionCommands
