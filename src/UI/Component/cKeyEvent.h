/*
 * Describes one key action as an event object and lets listeners register to be told of it. A
 * producer keeps the listeners, and firing takes the event together with the component where its
 * climb starts. Each listener answers with a boolean, and those answers make up the result of the
 * firing call. Two separate switches sit beside the listener list: a replaceable cBoolean object
 * and a plain flag.
 */
#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

class cComponent;

class cKeyEventType : public zebCore::cEnumeration<cKeyEventType>
{
public:
    ZEB_DECLARE_CLASS(cKeyEventType)
    static tConstant PRESSED;
    static tConstant RELEASED;
    static tConstant TYPED;

private:
    // Private, so outside code cannot make further types and a type can be recognised by comparing
    // its address with the constants.
    explicit cKeyEventType(const char* name)
        : cEnumeration(name)
    {
    }
};

// A key typed, or a modifier key pressed or released. Immutable.
class cKeyEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cKeyEvent)

    cKeyEvent(zebCore::cEventProducer* source, const cKeyEventType* type, int keyCode, const cKeyType* key,
              const bool& alt, const bool& control, const bool& shift, const bool& command,
              const bool& extraModifier);

    const cKeyEventType* getType() const { return mType.get(); }
    int getKeyCode() const { return mKeyCode; }
    const cKeyType* getKey() const { return mKey.get(); }
    bool isAlt() const { return mAlt; }
    bool isControl() const { return mControl; }
    bool isShift() const { return mShift; }
    bool isCommand() const { return mCommand; }
    bool isExtraModifier() const { return mExtraModifier; }

private:
    // The pointees are const and there are no setters, so one event can be handed to many
    // listeners without any of them changing it for the next.
    zebTypes::tPointer<const cKeyEventType> mType;
    int mKeyCode;
    zebTypes::tPointer<const cKeyType> mKey;
    bool mAlt;
    bool mControl;
    bool mShift;
    bool mCommand;
    bool mExtraModifier;
};

class cKeyEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cKeyEventListener)
    // True: the listener handled the event.
    virtual bool keyEventOccurred(const cKeyEvent* event) = 0;
};

// Keeps the key listeners of a component; an event climbs from the component to the root,
// every listener on the way being told.
class cKeyEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cKeyEventProducer)

    cKeyEventProducer();
    ~cKeyEventProducer() override;

    void addKeyEventListener(cKeyEventListener* listener);
    void removeKeyEventListener(cKeyEventListener* listener);
    bool hasKeyEventListeners() const;
    // Whether any listener here or above handled the event.
    bool fireKeyEvent(const cKeyEvent* event, cComponent* component);

    zebCore::cBoolean* getKeyEventsEnabled() const { return mKeyEventsEnabled.get(); }
    bool setKeyEventsEnabled(zebCore::cBoolean* enabled);
    // Flips only mEventsEnabled. The cBoolean behind getKeyEventsEnabled keeps its value, so
    // neither switch tells the state of the other.
    void enableKeyEvents() { mEventsEnabled = true; }
    void disableKeyEvents() { mEventsEnabled = false; }

private:
    zebTypes::tPointer<zebCore::cListenerList<cKeyEventListener*>> mListeners;
    zebTypes::tPointer<zebCore::cBoolean> mKeyEventsEnabled;
    // Starts true, so a new producer needs no call to enableKeyEvents.
    bool mEventsEnabled = true;
};

} // namespace zebUI
