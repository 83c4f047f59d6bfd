#include "UI/Component/cComponentRepaintListener.h"

#include <algorithm>

#include "Core/Threads/cLockGuard.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

bool cComponentRepaintListener::cPropertyRepaintTriggerProperties::triggersRepaint(
    const zebCore::cPropertyChangeEvent* event) const
{
    if (mProperty == nullptr)
        return true;
    if (event == nullptr || event->getProperty() == nullptr)
        return false;
    return event->getProperty() == mProperty;
}

bool cComponentRepaintListener::cBooleanRepaintTriggerProperties::triggersRepaint(
    const zebCore::cPropertyChangeEvent* event) const
{
    if (event == nullptr || event->getSource() == nullptr)
        return false;
    const auto* boolean = dynamic_cast<const zebCore::cBoolean*>(event->getSource());
    if (boolean == nullptr || !boolean->isInstanceOf(zebCore::cBoolean::ZEB_CLASS))
        return false;
    return boolean->get() == mValue;
}

cComponentRepaintListener::cComponentRepaintListener()
    : mLock(new zebCore::cMutex())
{
}

cComponentRepaintListener::cComponentRepaintListener(cComponent* component)
    : mComponent(component)
    , mLock(new zebCore::cMutex())
{
}

cComponentRepaintListener::~cComponentRepaintListener() = default;

void cComponentRepaintListener::setComponent(cComponent* component)
{
    mComponent = component;
}

void cComponentRepaintListener::addTrigger(zebCore::cEventProducer* producer, cRepaintTriggerProperties* trigger)
{
    zebTypes::tPointer<cRepaintTriggerProperties> keep(trigger);
    if (producer == nullptr)
        return;
    removeRepaintTrigger(producer);
    producer->addPropertyChangeListener(this);
    zebCore::cLockGuard guard(mLock.get());
    mTriggers.push_back({static_cast<zebCore::cObject*>(producer), trigger});
}

void cComponentRepaintListener::addRepaintTrigger(zebCore::cEventProducer* producer)
{
    addTrigger(producer, new cRepaintTriggerProperties());
}

void cComponentRepaintListener::addPropertyRepaintTrigger(zebCore::cEventProducer* producer,
                                                          const zebCore::cProperty* property)
{
    addTrigger(producer, new cPropertyRepaintTriggerProperties(property));
}

void cComponentRepaintListener::addBooleanRepaintTrigger(zebCore::cBoolean* boolean, bool value)
{
    addTrigger(boolean, new cBooleanRepaintTriggerProperties(value));
}

void cComponentRepaintListener::removeRepaintTrigger(zebCore::cEventProducer* producer)
{
    if (producer == nullptr)
        return;
    Entry removed;
    {
        zebCore::cLockGuard guard(mLock.get());
        auto it = std::find_if(mTriggers.begin(), mTriggers.end(), [producer](const Entry& e) {
            return e.producer.get() == static_cast<zebCore::cObject*>(producer);
        });
        if (it == mTriggers.end())
            return;
        removed = std::move(*it);
        mTriggers.erase(it);
    }
    producer->removePropertyChangeListener(this);
}

void cComponentRepaintListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Not retained: a change on a worker thread must never end the component there.
    cComponent* component = mComponent.get();
    if (component == nullptr || event == nullptr)
        return;
    const zebCore::cObject* source = event->getSource();
    zebTypes::tPointer<cRepaintTriggerProperties> trigger;
    {
        zebCore::cLockGuard guard(mLock.get());
        for (const Entry& e : mTriggers)
            if (e.producer.get() == source) {
                trigger = e.trigger.get();
                break;
            }
    }
    if (trigger && trigger->triggersRepaint(event))
        component->repaint();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComponentRepaintListener, ZEB_FACTORY(zebUI::cComponentRepaintListener), zebCore::cObject,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUI::cComponentRepaintListener::cRepaintTriggerProperties, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cComponentRepaintListener::cPropertyRepaintTriggerProperties, ZEB_NO_FACTORY,
                 zebUI::cComponentRepaintListener::cRepaintTriggerProperties)
ZEB_DEFINE_CLASS(zebUI::cComponentRepaintListener::cBooleanRepaintTriggerProperties, ZEB_NO_FACTORY,
                 zebUI::cComponentRepaintListener::cRepaintTriggerProperties)
