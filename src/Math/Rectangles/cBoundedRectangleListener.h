#pragma once

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cRectangleListener.h"

namespace zebMath {

// A rectangle adapter that also follows the minimum, maximum and preferred sizes of a
// bounded rectangle: for each a property-change hook and a modifiable hook, each selected
// by its own bit. For a rectangle that is not bounded only the rectangle hooks apply.
template <class T>
class cBoundedRectangleListener : public cRectangleListener<T>
{
public:
    ZEB_DECLARE_CLASS(cBoundedRectangleListener)

    static constexpr int MINIMUM_SIZE_CHANGED = 32;
    static constexpr int MINIMUM_SIZE_CHANGING = 64;
    static constexpr int MAXIMUM_SIZE_CHANGED = 128;
    static constexpr int MAXIMUM_SIZE_CHANGING = 256;
    static constexpr int PREFERRED_SIZE_CHANGED = 512;
    static constexpr int PREFERRED_SIZE_CHANGING = 1024;

    cBoundedRectangleListener() = default;
    ~cBoundedRectangleListener() override
    {
        // Detach while this class's member subscriptions are still known.
        this->setRectangle(nullptr);
    }

    virtual void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool minimumSizeChanging(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool maximumSizeChanging(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void preferredSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool preferredSizeChanging(zebCore::cModifiableChangeEvent* event) { return false; }

    void setMinimumSizeListenerEnabled(bool enabled) { this->setListenerBits(MINIMUM_SIZE_CHANGED, enabled); }
    void setMaximumSizeListenerEnabled(bool enabled) { this->setListenerBits(MAXIMUM_SIZE_CHANGED, enabled); }
    void setPreferredSizeListenerEnabled(bool enabled) { this->setListenerBits(PREFERRED_SIZE_CHANGED, enabled); }

    cBoundedRectangle<T>* getBoundedRectangle() const
    {
        return dynamic_cast<cBoundedRectangle<T>*>(this->getRectangle());
    }

protected:
    void attachMembers(int bits) override
    {
        cRectangleListener<T>::attachMembers(bits);
        if (cBoundedRectangle<T>* bounded = getBoundedRectangle()) {
            this->subscribe(bounded->getMinimumSize(), bits & MINIMUM_SIZE_CHANGED, bits & MINIMUM_SIZE_CHANGING);
            this->subscribe(bounded->getMaximumSize(), bits & MAXIMUM_SIZE_CHANGED, bits & MAXIMUM_SIZE_CHANGING);
            this->subscribe(bounded->getPreferredSize(), bits & PREFERRED_SIZE_CHANGED,
                            bits & PREFERRED_SIZE_CHANGING);
        }
    }
    void detachMembers(int bits) override
    {
        cRectangleListener<T>::detachMembers(bits);
        if (cBoundedRectangle<T>* bounded = getBoundedRectangle()) {
            this->unsubscribe(bounded->getMinimumSize(), bits & MINIMUM_SIZE_CHANGED, bits & MINIMUM_SIZE_CHANGING);
            this->unsubscribe(bounded->getMaximumSize(), bits & MAXIMUM_SIZE_CHANGED, bits & MAXIMUM_SIZE_CHANGING);
            this->unsubscribe(bounded->getPreferredSize(), bits & PREFERRED_SIZE_CHANGED,
                              bits & PREFERRED_SIZE_CHANGING);
        }
    }

    bool dispatchOtherModifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        cBoundedRectangle<T>* bounded = getBoundedRectangle();
        if (bounded == nullptr)
            return false;
        if (this->isSource(event, bounded->getMinimumSize()))
            return minimumSizeChanging(event);
        if (this->isSource(event, bounded->getMaximumSize()))
            return maximumSizeChanging(event);
        if (this->isSource(event, bounded->getPreferredSize()))
            return preferredSizeChanging(event);
        return false;
    }

    void dispatchOtherPropertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        cBoundedRectangle<T>* bounded = getBoundedRectangle();
        if (bounded == nullptr)
            return;
        if (this->isSource(event, bounded->getMinimumSize()))
            minimumSizeChanged(event);
        else if (this->isSource(event, bounded->getMaximumSize()))
            maximumSizeChanged(event);
        else if (this->isSource(event, bounded->getPreferredSize()))
            preferredSizeChanged(event);
    }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cBoundedRectangleListener<T>), ZEB_NO_FACTORY,
                          zebMath::cRectangleListener<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cBoundedRectangleListener<int>)
