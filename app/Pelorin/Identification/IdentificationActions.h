#pragma once

// What the structure views share in the application's action store: the store itself, and the
// registration by which a view listens for its commands and adds its own enabling condition to
// the first producer of each (the menu item), so that a command is enabled while some shown
// view has a selection.

#include <functional>
#include <initializer_list>

#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebSomadex {
class cAnatomicalStructureIdentifiableObject;
}

namespace Pelorin {
class cPelorinDataset;
}

namespace zebUI {
class cButton;
class cListPane;
class cTextField;
class cComponent;
class cContainer;
class cImageButton;
} // namespace zebUI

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

// A button of a structure view: its text and tool tip (message ids), its command, its enabled
// flag; registered in the store and placed in the panel.
zebUI::cButton* addButton(zebUI::cContainer* panel, const int& textMessage, const char* command,
                          const int& toolTipMessage, zebCore::cBoolean* enabled);
// The Play button of a structure view (speaker pictures), registered and placed in the panel's
// west; null while the feature "pronunciations" is off.
zebUI::cImageButton* addPlayButton(zebUI::cContainer* panel, const char* command, zebCore::cBoolean* enabled);

// The lists follow the current dataset by themselves: registers the listener for it (told at
// once when there is one), and the dataset a notification of that key brings (null for another
// key or no dataset).
void followCurrentDataset(zebCore::cObservablePropertyListener* listener);
cPelorinDataset* currentDatasetOf(const zebCore::cObject* key);

// The command of a structure list view, while the view is shown: a structure action goes to
// act (with its type), "Find" to the search field. True when the command was one of them.
bool handleViewCommand(zebUI::cComponent* view, const zebUI::cActionEvent* event, const std::function<void(int)>& act,
                       zebUI::cTextField* findField);

// A list view's first selected row as an identifiable object; null without a selection or for
// another kind of row.
zebSomadex::cAnatomicalStructureIdentifiableObject* firstSelectedIdentifiableObject(const zebUI::cListPane* pane);
// A copy of the selected rows (an action takes rows out of the list, and so out of the
// selection); null without a selection.
zebCore::cList<zebCore::cObject*>* copySelection(const zebUI::cListPane* pane);
// "Find": the keyboard focus to an empty search field, else all of its text selected. Nothing
// without a field.
void find(zebUI::cTextField* field);

} // namespace Pelorin::identificationActions
