#pragma once

// What the structure views share in the application's action store: the store itself, and the
// registration by which a view listens for its commands and adds its own enabling condition to
// the first producer of each (the menu item), so that a command is enabled while some shown
// view has a selection.

#include <initializer_list>

#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {
class cComponent;
}

namespace Pelorin::identificationActions {

// The application's store; null without a user-interface application.
zebUI::cActionEventProducerStore* actionStore(zebTypes::tPointer<zebUI::cActionEventProducerStore>& holder);

// Listens for each command (exact match) and, with a condition, adds it with "or" to the
// enabled condition of the first producer of that command.
void listenFor(zebUI::cActionEventListener* listener, std::initializer_list<const char*> commands,
               zebCore::cBoolean* enabling);

// Forgets the listener's registrations of the commands.
void stopListening(zebUI::cActionEventListener* listener, std::initializer_list<const char*> commands);

// Registers the producer in the store (after its command, tool tip and enabled flag are set).
void registerProducer(zebUI::cActionEventProducer* producer);

// True while the component is shown and has a selection: its effective-visible flag, and the
// selection flag.
zebCore::cBoolean* createEnablingCondition(zebUI::cComponent* view, zebCore::cBoolean* selection);

} // namespace Pelorin::identificationActions
