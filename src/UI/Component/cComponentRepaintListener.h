#pragma once

#include <vector>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Threads/cMutex.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

class cComponent;

// Repaints a component when a watched producer changes in a way its trigger accepts: any
// change, a change of one property, or a boolean reaching a value. Changes may come from any
// thread; the component's peer carries the repaint to the main thread.
class cComponentRepaintListener : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cComponentRepaintListener)

    // Every change repaints.
    class cRepaintTriggerProperties : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cRepaintTriggerProperties)
        virtual bool triggersRepaint(const zebCore::cPropertyChangeEvent* event) const { return true; }
    };
    // Changes of one property (null: any) repaint.
    class cPropertyRepaintTriggerProperties : public cRepaintTriggerProperties
    {
    public:
        ZEB_DECLARE_CLASS(cPropertyRepaintTriggerProperties)
        explicit cPropertyRepaintTriggerProperties(const zebCore::cProperty* property)
            : mProperty(property)
        {
        }
        bool triggersRepaint(const zebCore::cPropertyChangeEvent* event) const override;

    private:
        const zebCore::cProperty* mProperty;
    };
    // A boolean that holds the value after its change repaints.
    class cBooleanRepaintTriggerProperties : public cRepaintTriggerProperties
    {
    public:
        ZEB_DECLARE_CLASS(cBooleanRepaintTriggerProperties)
        explicit cBooleanRepaintTriggerProperties(bool value)
            : mValue(value)
        {
        }
        bool triggersRepaint(const zebCore::cPropertyChangeEvent* event) const override;

    private:
        bool mValue;
    };

    cComponentRepaintListener();
    explicit cComponentRepaintListener(cComponent* component);
    ~cComponentRepaintListener() override;

    cComponent* getComponent() const { return mComponent.get(); }
    void setComponent(cComponent* component);

    void addRepaintTrigger(zebCore::cEventProducer* producer);
    void addPropertyRepaintTrigger(zebCore::cEventProducer* producer, const zebCore::cProperty* property);
    void addBooleanRepaintTrigger(zebCore::cBoolean* boolean, bool value);
    void removeRepaintTrigger(zebCore::cEventProducer* producer);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    struct Entry
    {
        zebTypes::tPointer<zebCore::cObject> producer;
        zebTypes::tPointer<cRepaintTriggerProperties> trigger;
    };
    void addTrigger(zebCore::cEventProducer* producer, cRepaintTriggerProperties* trigger);

    zebTypes::tSoftPointer<cComponent> mComponent;
    // Watched producers with their triggers, in the order added (a replaced trigger moves last).
    std::vector<Entry> mTriggers;
    zebTypes::tPointer<zebCore::cMutex> mLock;
};

} // namespace zebUI
