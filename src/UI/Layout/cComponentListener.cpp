#include "UI/Layout/cComponentListener.h"

#include "Math/Rectangles/cBoundedRectangleListener.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

class cComponentListener::cChangeListener : public zebCore::cPropertyChangeListener,
                                            public zebCore::cVetoableChangeListener,
                                            public zebCore::cObjectListener
{
public:
    explicit cChangeListener(cComponentListener* owner)
        : mOwner(owner)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->propertyChanged(event);
    }
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        return mOwner != nullptr && mOwner->vetoableChanged(event);
    }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->vetoCancelled(event);
    }
    void objectReleased(zebCore::cObject* object) override
    {
        if (mOwner != nullptr && mOwner->mComponent != nullptr &&
            object == static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mOwner->mComponent)))
            mOwner->componentReleased();
    }
    cComponentListener* mOwner;
};

class cComponentListener::cBoundsListener : public zebMath::cBoundedRectangleListener<int>
{
public:
    explicit cBoundsListener(cComponentListener* owner)
        : mOwner(owner)
    {
    }
    void locationChanged(zebCore::cPropertyChangeEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->locationChanged(event);
    }
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->sizeChanged(event);
    }
    cComponentListener* mOwner;
};

cComponentListener::cComponentListener()
    : mChange(new cChangeListener(this))
    , mBounds(new cBoundsListener(this))
{
}

cComponentListener::~cComponentListener()
{
    setComponent(nullptr);
    mChange->mOwner = nullptr;
    mBounds->mOwner = nullptr;
}

void cComponentListener::subscribeValues(unsigned bits, bool on)
{
    if (mComponent == nullptr)
        return;
    auto apply = [&](zebCore::cEventProducer* value, bool property, bool vetoable) {
        if (value == nullptr)
            return;
        if (on) {
            if (property)
                value->addPropertyChangeListener(mChange.get());
            if (vetoable)
                value->addVetoableChangeListener(mChange.get());
        } else {
            if (property)
                value->removePropertyChangeListener(mChange.get());
            if (vetoable)
                value->removeVetoableChangeListener(mChange.get());
        }
    };
    apply(mComponent->getDisplayable(), bits & DISPLAYABLE, bits & DISPLAYABLE_VETO);
    apply(mComponent->getEnabled(), bits & ENABLED, false);
    apply(mComponent->getVisible(), bits & VISIBLE, false);
    if (bits & LOCATION)
        mBounds->setLocationListenerEnabled(on);
    if (bits & SIZE)
        mBounds->setSizeListenerEnabled(on);
}

void cComponentListener::setComponent(cComponent* component)
{
    if (component == mComponent)
        return;
    if (mComponent != nullptr) {
        subscribeValues(mBits, false);
        mBounds->setRectangle(nullptr);
        setFont(nullptr);
        mComponent->removeVetoableChangeListener(mChange.get());
        mComponent->removePropertyChangeListener(mChange.get());
        static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mComponent))->removeObjectListener(mChange.get());
    }
    mComponent = component;
    if (mComponent == nullptr)
        return;
    static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mComponent))->addObjectListener(mChange.get());
    mComponent->addPropertyChangeListener(mChange.get());
    mComponent->addVetoableChangeListener(mChange.get());
    mBounds->setRectangle(mComponent->getBounds());
    subscribeValues(mBits, true);
    setFont(mComponent->getFont());
}

void cComponentListener::componentReleased()
{
    // The component is going: its values are already gone, so nothing is unsubscribed.
    mComponent = nullptr;
}

void cComponentListener::setBit(unsigned bit, bool on)
{
    if (((mBits & bit) != 0) == on)
        return;
    mBits = on ? (mBits | bit) : (mBits & ~bit);
    subscribeValues(bit, on);
}

void cComponentListener::propertyChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mComponent == nullptr)
        return;
    const zebCore::cObject* source = event->getSource();
    const zebCore::cObject* self = static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mComponent));
    if (source == self) {
        const zebCore::cProperty* p = event->getProperty();
        auto move = [&](unsigned bits) {
            auto* oldValue = dynamic_cast<zebCore::cEventProducer*>(event->getOldValue());
            auto* newValue = dynamic_cast<zebCore::cEventProducer*>(event->getNewValue());
            const bool property = mBits & bits & ~DISPLAYABLE_VETO, vetoable = mBits & bits & DISPLAYABLE_VETO;
            if (oldValue != nullptr) {
                if (property)
                    oldValue->removePropertyChangeListener(mChange.get());
                if (vetoable)
                    oldValue->removeVetoableChangeListener(mChange.get());
            }
            if (newValue != nullptr) {
                if (property)
                    newValue->addPropertyChangeListener(mChange.get());
                if (vetoable)
                    newValue->addVetoableChangeListener(mChange.get());
            }
        };
        if (p == cComponent::BOUNDS_PROPERTY) {
            mBounds->setRectangle(mComponent->getBounds());
        } else if (p == cComponent::DISPLAYABLE_PROPERTY) {
            move(DISPLAYABLE | DISPLAYABLE_VETO);
            if (mBits & DISPLAYABLE)
                displayableChanged(event);
        } else if (p == cComponent::ENABLED_PROPERTY) {
            move(ENABLED);
            if (mBits & ENABLED)
                enabledChanged(event);
        } else if (p == cComponent::VISIBLE_PROPERTY) {
            move(VISIBLE);
            if (mBits & VISIBLE)
                visibleChanged(event);
        } else if (p == cComponent::TOOL_TIP_TEXT_PROPERTY) {
            if (mBits & TOOL_TIP_TEXT)
                toolTipTextChanged(event);
        } else if (p == cComponent::MOUSE_CURSOR_PROPERTY) {
            if (mBits & MOUSE_CURSOR)
                mouseCursorChanged(event);
        } else if (p == cComponent::PARENT_PROPERTY) {
            if (mBits & PARENT)
                parentChanged(event);
        } else if (p == cComponent::FONT_PROPERTY) {
            setFont(mComponent->getFont());
            fontChanged(event);
        }
        return;
    }
    if (source == static_cast<zebCore::cObject*>(mComponent->getDisplayable())) {
        if (mBits & DISPLAYABLE)
            displayableChanged(event);
    } else if (source == static_cast<zebCore::cObject*>(mComponent->getEnabled())) {
        if (mBits & ENABLED)
            enabledChanged(event);
    } else if (source == static_cast<zebCore::cObject*>(mComponent->getVisible())) {
        if (mBits & VISIBLE)
            visibleChanged(event);
    }
}

bool cComponentListener::vetoableChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mComponent == nullptr || !(mBits & DISPLAYABLE_VETO))
        return false;
    if (event->getSource() != static_cast<zebCore::cObject*>(mComponent->getDisplayable()))
        return false;
    return displayableChanging(event);
}

void cComponentListener::vetoCancelled(zebCore::cPropertyChangeEvent* event)
{
    if (mComponent != nullptr && (mBits & DISPLAYABLE_VETO) &&
        event->getSource() == static_cast<zebCore::cObject*>(mComponent->getDisplayable()))
        displayableChangeCancelled(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComponentListener, ZEB_NO_FACTORY, zebCore::cEventListener, zebUI::cFontListener)
