/*
 * Carries an action from a kit control to the listeners of a widget. The control calls a target,
 * the target finds the producer, and the producer sends one event to its listeners. The targets
 * keep plain pointers, so the producers, lists and numbers given to them must outlive them.
 */
#include "UI/Component/cActionEventProducer.h"

#include "Core/Collections/cList.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

cActionEventProducer::cActionEventProducer()
    : mActionCommand(new zebCore::cString())
    , mEnabled(new zebUtilities::cBooleanOperators(true))
{
}

cActionEventProducer::cActionEventProducer(zebCore::cBoolean* enabling)
    : mActionCommand(new zebCore::cString())
    , mEnabled(new zebUtilities::cBooleanOperators())
{
    if (enabling != nullptr)
        mEnabled->addOperand(enabling, zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
}

cActionEventProducer::~cActionEventProducer() = default;

bool cActionEventProducer::setActionCommand(zebCore::cString* command)
{
    return setNonNullObjectProperty(this, ACTION_COMMAND_PROPERTY, mActionCommand, command);
}

void cActionEventProducer::addActionEventListener(cActionEventListener* listener)
{
    if (listener == nullptr)
        return;
    // The list is made with the first listener, which is why the other methods check for it.
    if (!mListeners)
        mListeners = new zebCore::cListenerList<cActionEventListener*>();
    mListeners->add(listener);
}

void cActionEventProducer::removeActionEventListener(cActionEventListener* listener)
{
    if (mListeners)
        mListeners->remove(listener);
}

bool cActionEventProducer::hasActionEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

void cActionEventProducer::fireActionPerformed()
{
    if (!mListeners)
        return;
    // The command can be dereferenced unchecked because the constructors create one and the setter
    // refuses null.
    zebTypes::tPointer<cActionEvent> event(new cActionEvent(this, *mActionCommand));
    // The walk goes over a snapshot, so a listener may add or remove listeners while it is being
    // called.
    zebCore::cListenerList<cActionEventListener*>::cSnapshot(mListeners.get()).forEach(
        [&](cActionEventListener* l) { l->actionPerformed(event.get()); });
}

void cMacActionEventProducerTarget::actionPerformed(const void*)
{
    if (mProducer != nullptr)
        mProducer->fireActionPerformed();
}

// The number is written before a producer fires, so a listener that reads it finds the new
// selection. A negative index, meaning no selection, is still stored but fires nothing. With three
// producers, index 2 fires the last one and index 3 fires none; a null entry is skipped.
void cMacSelectedIndexActionEventProducerTarget::perform(long long index)
{
    const int i = static_cast<int>(index);
    if (mSelectedIndex != nullptr)
        mSelectedIndex->set(i);
    if (mActionEventProducers == nullptr || i < 0)
        return;
    if (i < mActionEventProducers->size())
        if (cActionEventProducer* producer = mActionEventProducers->get(i))
            producer->fireActionPerformed();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cActionEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cActionEventProducer, ACTION_COMMAND_PROPERTY, "action command", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cActionEventProducer, ENABLED_PROPERTY, "enabled", zebUtilities::cBooleanOperators, nullptr,
                    nullptr)
