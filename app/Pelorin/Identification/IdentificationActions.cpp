/*
 * Shared helpers that connect views to the application's action commands, build the buttons that
 * send them, and read the current dataset and list selections. A button made here is registered as
 * a producer under its command; listenFor then attaches a view to that command and can tie the
 * producer's enabled state to the view's condition. When a command arrives, handleViewCommand
 * decides whether the view acts on it. The wiring functions do nothing when there is no
 * application or store.
 */
#include "Pelorin/Identification/IdentificationActions.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cTextField.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Lists/cListPane.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin::identificationActions {

// The application puts the store in the caller's holder and the raw pointer returned is the
// holder's own, so callers keep the holder in scope for as long as they use the store. Without an
// application the holder is left as it was, which is null for the fresh holders passed here.
zebUI::cActionEventProducerStore* actionStore(zebTypes::tPointer<zebUI::cActionEventProducerStore>& holder)
{
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(holder);
    return holder.get();
}

// Adds the listener for each command, then optionally ORs the enabling flag into the command's
// producer. With OR, views that share a command do not block each other: if one view's condition
// is false and another's true, the command is enabled. A command whose producer is not found still
// gets its listener but no enabling flag, so producers should be registered first.
void listenFor(zebUI::cActionEventListener* listener, std::initializer_list<const char*> commands,
               zebCore::cBoolean* enabling)
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    zebUI::cActionEventProducerStore* store = actionStore(holder);
    if (store == nullptr)
        return;
    for (const char* command : commands) {
        const zebCore::cString name(command);
        store->addActionEventListener(name, listener, false);
        if (enabling == nullptr)
            continue;
        if (zebUI::cActionEventProducer* producer = store->getActionEventProducer(name, 0, false))
            if (zebUtilities::cBooleanOperators* enabled = producer->getEnabled())
                enabled->addOperand(enabling, zebUtilities::cBooleanOperationType::OR_OPERATION.get());
    }
}

// Takes the same command names that were given to listenFor, since the store is searched by name.
void stopListening(zebUI::cActionEventListener* listener, std::initializer_list<const char*> commands)
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* store = actionStore(holder))
        for (const char* command : commands)
            store->removeActionEventListener(zebCore::cString(command), listener);
}

void registerProducer(zebUI::cActionEventProducer* producer)
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* store = actionStore(holder))
        store->addActionEventProducer(producer);
}

// The first operand has nothing before it to combine with, so it goes in with the default
// operation; the second is ANDed to it. A visible view with no selection gives true AND false,
// hence false. Each call makes a new condition.
zebCore::cBoolean* createEnablingCondition(zebUI::cComponent* view, zebCore::cBoolean* selection)
{
    auto* condition = new zebUtilities::cBooleanOperators();
    condition->addOperand(view->getEffectiveVisible(), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    condition->addOperand(selection, zebUtilities::cBooleanOperationType::AND_OPERATION.get());
    return condition;
}

// The two message numbers are looked up as localized strings. The local pointer holds the button
// until the panel has it; after the return the caller's raw pointer depends on the panel keeping
// the button.
zebUI::cButton* addButton(zebUI::cContainer* panel, const int& textMessage, const char* command,
                          const int& toolTipMessage, zebCore::cBoolean* enabled)
{
    zebTypes::tPointer<zebUI::cButton> button(new zebUI::cButton(zebCore::cNativeLocalization::getLocalizedString(textMessage)));
    button->setActionCommand(new zebCore::cString(command));
    button->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(toolTipMessage));
    button->setEnabled(enabled);
    registerProducer(button);
    panel->getComponents()->add(button.get());
    return button.get();
}

// Returns null, with nothing registered or added, when the pronunciation feature is off, so
// callers must check the result.
zebUI::cImageButton* addPlayButton(zebUI::cContainer* panel, const char* command, zebCore::cBoolean* enabled)
{
    if (!cFeatures::isOn(cFeatureType::PRONUNCIATIONS))
        return nullptr;
    zebTypes::tPointer<zebUI::cImageButton> button(new zebUI::cImageButton(zebCore::cStringBase("Play")));
    button->setActionCommand(new zebCore::cString(command));
    button->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(282));
    button->setImageSet(new zebUI::cImageButtonImageSet(zebCore::cStringBase("Speaker"), zebCore::cStringBase("DisabledSpeaker"),
                                                        zebCore::cStringBase(""), zebCore::cStringBase("")));
    button->setTextAlignment(nullptr);
    button->setEnabled(enabled);
    registerProducer(button);
    // A border layout location, so the panel is expected to use a border layout.
    button->setConstraint(zebUI::cBorderLayoutLocation::WEST.get());
    panel->getComponents()->add(button.get());
    return button.get();
}

void followCurrentDataset(zebCore::cObservablePropertyListener* listener)
{
    // The store holds the listener weakly: it never unregisters.
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(cObservedObjectType::CURRENT_DATASET,
                                                                                  listener, true);
}

// Lets a listener pass on whatever key it was notified about: a key other than CURRENT_DATASET
// gives null. The dataset is read from the store, not from the event.
cPelorinDataset* currentDatasetOf(const zebCore::cObject* key)
{
    if (key != static_cast<const zebCore::cObject*>(cObservedObjectType::CURRENT_DATASET.get()))
        return nullptr;
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPelorinDataset>(
        cObservedObjectType::CURRENT_DATASET);
}

// Returns true when the command was consumed. A hidden view refuses it, because the store is
// shared by the application and another view may listen for the same command.
bool handleViewCommand(zebUI::cComponent* view, const zebUI::cActionEvent* event, const std::function<void(int)>& act,
                       zebUI::cTextField* findField)
{
    if (event == nullptr || event->getActionCommand() == nullptr || !view->getEffectiveVisible()->get())
        return false;
    // Type 0 stands for a command that is not a rendering action, so act is never called with 0.
    if (const int type = cRenderingAction::typeOfCommand(event->getActionCommand())) {
        act(type);
        return true;
    }
    if (!event->getActionCommand()->equals(zebCore::cString("Find")))
        return false;
    // Counts as handled even with a null field, for which find does nothing.
    find(findField);
    return true;
}

// Looks at the first selected entry alone. If that entry is of another type the result is null,
// even when a later one would match.
zebSomadex::cAnatomicalStructureIdentifiableObject* firstSelectedIdentifiableObject(const zebUI::cListPane* pane)
{
    zebCore::cList<zebCore::cObject*>* selected = pane != nullptr ? pane->getSelectedList() : nullptr;
    if (selected == nullptr || selected->size() < 1)
        return nullptr;
    return dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObject*>(selected->get(0));
}

// The copy has its own list but points to the same objects, so later changes to the pane's
// selection leave it as it is. An empty selection gives null, not an empty list.
zebCore::cList<zebCore::cObject*>* copySelection(const zebUI::cListPane* pane)
{
    zebCore::cList<zebCore::cObject*>* selected = pane != nullptr ? pane->getSelectedList() : nullptr;
    if (selected == nullptr || selected->size() < 1)
        return nullptr;
    auto* copy = new zebCore::cArrayList<zebCore::cObject*>(0);
    copy->addAll(selected);
    return copy;
}

void find(zebUI::cTextField* field)
{
    if (field == nullptr)
        return;
    // An empty field gets the focus so that the user can type. Otherwise the whole text is
    // selected: for "liver" the anchor is 0 and the active end 5.
    zebCore::cString* text = field->getText();
    if (text == nullptr || text->length() < 1) {
        field->requestFocus();
        return;
    }
    field->getSelectionAnchorPosition()->set(0);
    field->getSelectionActivePosition()->set(text->length());
}

} // namespace Pelorin::identificationActions
