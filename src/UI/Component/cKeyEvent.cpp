#include "UI/Component/cKeyEvent.h"

#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

cKeyEvent::cKeyEvent(zebCore::cEventProducer* source, const cKeyEventType* type, int keyCode, const cKeyType* key,
                     const bool& alt, const bool& control, const bool& shift, const bool& command,
                     const bool& extraModifier)
    : zebCore::cEvent(source)
    , mType(type)
    , mKeyCode(keyCode)
    , mKey(key)
    , mAlt(alt)
    , mControl(control)
    , mShift(shift)
    , mCommand(command)
    , mExtraModifier(extraModifier)
{
}

cKeyEventProducer::cKeyEventProducer()
    : mKeyEventsEnabled(new zebCore::cBoolean(true))
{
}

cKeyEventProducer::~cKeyEventProducer() = default;

void cKeyEventProducer::addKeyEventListener(cKeyEventListener* listener)
{
    if (listener == nullptr)
        return;
    if (!mListeners)
        mListeners = new zebCore::cListenerList<cKeyEventListener*>();
    mListeners->add(listener);
}

void cKeyEventProducer::removeKeyEventListener(cKeyEventListener* listener)
{
    if (mListeners)
        mListeners->remove(listener);
}

bool cKeyEventProducer::hasKeyEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

bool cKeyEventProducer::setKeyEventsEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    mKeyEventsEnabled = enabled;
    return true;
}

bool cKeyEventProducer::fireKeyEvent(const cKeyEvent* event, cComponent* component)
{
    if (event == nullptr || !mKeyEventsEnabled->get() || !mEventsEnabled)
        return false;
    zebTypes::tPointer<const cKeyEvent> hold(event);
    bool handled = false;
    if (mListeners) {
        zebCore::cListenerList<cKeyEventListener*>::cSnapshot(mListeners.get()).forEach(
            [&](cKeyEventListener* l) { handled = l->keyEventOccurred(event) || handled; });
    }
    if (component != nullptr)
        if (cContainer* parent = component->getParent())
            handled = parent->fireKeyEvent(event, parent) || handled;
    return handled;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cKeyEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cKeyEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyEventType, PRESSED, "pressed")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyEventType, RELEASED, "released")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyEventType, TYPED, "typed")
ZEB_DEFINE_CLASS(zebUI::cKeyEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUI::cKeyEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cKeyEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
