#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace zebCore {
template <class T>
class cList;
}

namespace zebUI {

// A widget's named action: its command text, an enabled boolean (derived from the widget's
// own when given) and the listeners told when it fires.
class cActionEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cActionEventProducer)
    static const zebCore::cProperty* ACTION_COMMAND_PROPERTY;
    static const zebCore::cProperty* ENABLED_PROPERTY;

    cActionEventProducer();
    // Enabled follows the boolean (null: enabled is an empty derived boolean).
    explicit cActionEventProducer(zebCore::cBoolean* enabling);
    ~cActionEventProducer() override;

    zebCore::cString* getActionCommand() const { return mActionCommand.get(); }
    // Null is refused; the text held already fires nothing (compared by identity).
    bool setActionCommand(zebCore::cString* command);
    zebUtilities::cBooleanOperators* getEnabled() const { return mEnabled.get(); }

    void addActionEventListener(cActionEventListener* listener);
    void removeActionEventListener(cActionEventListener* listener);
    bool hasActionEventListeners() const;
    // Every listener hears one event carrying a copy of the command; none without a list.
    void fireActionPerformed();

private:
    zebTypes::tPointer<zebCore::cString> mActionCommand;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mEnabled;
    zebTypes::tPointer<zebCore::cListenerList<cActionEventListener*>> mListeners;
};

// The target a kit control fires: it fires one producer (not retained: the peer owns both).
class cMacActionEventProducerTarget
{
public:
    explicit cMacActionEventProducerTarget(cActionEventProducer* producer)
        : mProducer(producer)
    {
    }
    void actionPerformed(const void* sender);

private:
    cActionEventProducer* mProducer;
};

// The target of segmented controls, popups and menus: it turns the sender's selected segment,
// selected item or tag into an index, writes it into a number and fires the producer at
// that index of a list. Nothing is retained.
class cMacSelectedIndexActionEventProducerTarget
{
public:
    explicit cMacSelectedIndexActionEventProducerTarget(zebCore::cList<cActionEventProducer*>* producers)
        : mActionEventProducers(producers)
    {
    }
    explicit cMacSelectedIndexActionEventProducerTarget(zebCore::cNumber<int>* selectedIndex)
        : mSelectedIndex(selectedIndex)
    {
    }
    // The index read from the sender (its selected segment, selected item index or tag).
    void actionPerformedSelectedSegment(long long selectedSegment) { perform(selectedSegment); }
    void actionPerformedSelectedIndex(long long indexOfSelectedItem) { perform(indexOfSelectedItem); }
    void actionPerformedTag(long long tag) { perform(tag); }

private:
    void perform(long long index);
    zebCore::cList<cActionEventProducer*>* mActionEventProducers = nullptr;
    zebCore::cNumber<int>* mSelectedIndex = nullptr;
};

} // namespace zebUI
