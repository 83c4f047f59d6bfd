#include "Pelorin/Identification/IdentificationActions.h"

#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin::identificationActions {

zebUI::cActionEventProducerStore* actionStore(zebTypes::tPointer<zebUI::cActionEventProducerStore>& holder)
{
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(holder);
    return holder.get();
}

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

zebCore::cBoolean* createEnablingCondition(zebUI::cComponent* view, zebCore::cBoolean* selection)
{
    auto* condition = new zebUtilities::cBooleanOperators();
    condition->addOperand(view->getEffectiveVisible(), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    condition->addOperand(selection, zebUtilities::cBooleanOperationType::AND_OPERATION.get());
    return condition;
}

} // namespace Pelorin::identificationActions
