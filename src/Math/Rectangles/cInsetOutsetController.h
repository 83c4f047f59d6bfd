#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/Saturate.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cBoundedRectangleListener.h"
#include "Math/Rectangles/cInset.h"

namespace zebMath {

// Keeps an inner (inset) rectangle inside an outer (outset) one: the inner location is the
// inset's leading pair, and its size, minimum and maximum are the outer ones less the
// inset totals. Recomputes on every change of the inset and of the outer rectangle's size
// and bounds.
template <class T>
class cInsetOutsetController : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cInsetOutsetController)
    static const zebCore::cProperty* INSET_PROPERTY;
    static const zebCore::cProperty* INSET_RECTANGLE_PROPERTY;
    static const zebCore::cProperty* OUTSET_RECTANGLE_PROPERTY;

    cInsetOutsetController()
        : mOutsetListener(new cOutsetRectangleListener(this))
        , mInsetListener(new cInsetRectangleListener(this))
    {
    }
    cInsetOutsetController(const cInsetOutsetController&) = delete;
    cInsetOutsetController& operator=(const cInsetOutsetController&) = delete;
    ~cInsetOutsetController() override
    {
        mOutsetListener->detachOwner();
        mInsetListener->detachOwner();
        if (mInset)
            mInset->removePropertyChangeListener(this);
    }

    cBoundedRectangle<T>* getInsetRectangle() const { return mInsetRectangle.get(); }
    cBoundedRectangle<T>* getOutsetRectangle() const { return mOutsetRectangle.get(); }
    cInset<T>* getInset() const { return mInset.get(); }

    // The rectangle this controller writes.
    bool setInsetRectangle(cBoundedRectangle<T>* rectangle)
    {
        zebCore::cEventProducer::setObjectProperty(this, INSET_RECTANGLE_PROPERTY, mInsetRectangle, rectangle);
        mInsetListener->setRectangle(rectangle);
        update();
        return true;
    }

    // The rectangle this controller follows.
    bool setOutsetRectangle(cBoundedRectangle<T>* rectangle)
    {
        zebCore::cEventProducer::setObjectProperty(this, OUTSET_RECTANGLE_PROPERTY, mOutsetRectangle, rectangle);
        mOutsetListener->setRectangle(rectangle);
        update();
        return true;
    }

    bool setInset(cInset<T>* inset)
    {
        zebCore::cEventProducer::setObservedObjectProperty(this, INSET_PROPERTY, mInset, inset, this, nullptr,
                                                           nullptr);
        update();
        return true;
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override { update(); }

    // Recomputes the inner rectangle; nothing without both rectangles.
    void update()
    {
        cBoundedRectangle<T>* inner = mInsetRectangle.get();
        cBoundedRectangle<T>* outer = mOutsetRectangle.get();
        if (inner == nullptr || outer == nullptr)
            return;
        const bool outermost = !mUpdatingInward;
        mUpdatingInward = true;
        struct Reset
        {
            bool& flag;
            bool on;
            ~Reset() { flag = on; }
        } reset{mUpdatingInward, !outermost};
        if (!mInset) {
            inner->getMaximumSize()->assign(outer->getMaximumSize());
            inner->getMinimumSize()->assign(outer->getMinimumSize());
            inner->getSize()->assign(outer->getSize());
            return;
        }
        const cInset<T>* inset = mInset.get();
        const T horizontal = saturatingAdd(inset->x, inset->z);
        const T vertical = saturatingAdd(inset->y, inset->w);
        setLess(inner->getMaximumSize(), outer->getMaximumSize(), horizontal, vertical);
        setLess(inner->getMinimumSize(), outer->getMinimumSize(), horizontal, vertical);
        const T location[2] = {inset->x, inset->y};
        inner->getLocation()->setValues(location, 2);
        setLess(inner->getSize(), outer->getSize(), horizontal, vertical);
    }

    // The outer rectangle follows a change of the inner size, maximum or minimum: the inner
    // value plus the inset totals (saturating). The outer location is never written.
    void updateOutward(const cDimension2<T>* changed)
    {
        cBoundedRectangle<T>* inner = mInsetRectangle.get();
        cBoundedRectangle<T>* outer = mOutsetRectangle.get();
        // Changes of the inner rectangle made by the inward update (clamps among them) are
        // its consequences: sending them back out would undo the outer values just read.
        if (inner == nullptr || outer == nullptr || mUpdatingInward)
            return;
        const T horizontal = mInset ? saturatingAdd(mInset->x, mInset->z) : T(0);
        const T vertical = mInset ? saturatingAdd(mInset->y, mInset->w) : T(0);
        cDimension2<T>* target = changed == inner->getSize()          ? outer->getSize()
                                 : changed == inner->getMaximumSize() ? outer->getMaximumSize()
                                 : changed == inner->getMinimumSize() ? outer->getMinimumSize()
                                                                      : nullptr;
        if (target == nullptr)
            return;
        const T values[2] = {saturatingAdd(horizontal, changed->x), saturatingAdd(vertical, changed->y)};
        target->setValues(values, 2);
    }

private:
    static void setLess(cDimension2<T>* target, const cDimension2<T>* source, T horizontal, T vertical)
    {
        const T values[2] = {saturatingSubtract(source->x, horizontal), saturatingSubtract(source->y, vertical)};
        target->setValues(values, 2);
    }

    // Follows the outer rectangle's size, minimum and maximum.
    class cOutsetRectangleListener : public cBoundedRectangleListener<T>
    {
    public:
        explicit cOutsetRectangleListener(cInsetOutsetController* owner)
            : mOwner(owner)
        {
            this->setListenerBits(cRectangleListener<T>::SIZE_CHANGED |
                                      cBoundedRectangleListener<T>::MINIMUM_SIZE_CHANGED |
                                      cBoundedRectangleListener<T>::MAXIMUM_SIZE_CHANGED,
                                  true);
        }
        void detachOwner()
        {
            mOwner = nullptr;
            this->setRectangle(nullptr);
        }
        void sizeChanged(zebCore::cPropertyChangeEvent*) override { tell(); }
        void minimumSizeChanged(zebCore::cPropertyChangeEvent*) override { tell(); }
        void maximumSizeChanged(zebCore::cPropertyChangeEvent*) override { tell(); }

    private:
        void tell()
        {
            if (mOwner != nullptr)
                mOwner->update();
        }
        cInsetOutsetController* mOwner;
    };

    zebTypes::tPointer<cBoundedRectangle<T>> mInsetRectangle;
    zebTypes::tPointer<cBoundedRectangle<T>> mOutsetRectangle;
    zebTypes::tPointer<cInset<T>> mInset;
    // Follows the inner rectangle's size, minimum and maximum (changes of those objects'
    // values; a replaced object is not followed), so that the outer rectangle grows with it.
    class cInsetRectangleListener : public cBoundedRectangleListener<T>
    {
    public:
        explicit cInsetRectangleListener(cInsetOutsetController* owner)
            : mOwner(owner)
        {
            this->setListenerBits(cRectangleListener<T>::SIZE_CHANGED |
                                      cBoundedRectangleListener<T>::MINIMUM_SIZE_CHANGED |
                                      cBoundedRectangleListener<T>::MAXIMUM_SIZE_CHANGED,
                                  true);
        }
        void detachOwner()
        {
            mOwner = nullptr;
            this->setRectangle(nullptr);
        }
        void sizeChanged(zebCore::cPropertyChangeEvent* event) override { tell(event); }
        void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) override { tell(event); }
        void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) override { tell(event); }

    private:
        void tell(zebCore::cPropertyChangeEvent* event)
        {
            if (mOwner != nullptr)
                mOwner->updateOutward(dynamic_cast<const cDimension2<T>*>(event->getSource()));
        }
        cInsetOutsetController* mOwner;
    };

    zebTypes::tPointer<cOutsetRectangleListener> mOutsetListener;
    zebTypes::tPointer<cInsetRectangleListener> mInsetListener;
    bool mUpdatingInward = false;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cInsetOutsetController<T>),
                          ZEB_FACTORY(zebMath::cInsetOutsetController<T>), zebCore::cObject,
                          zebCore::cPropertyChangeListener)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cInsetOutsetController<T>), INSET_PROPERTY, "inset",
                             zebMath::cInset<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cInsetOutsetController<T>), INSET_RECTANGLE_PROPERTY,
                             "inset rectangle", zebMath::cBoundedRectangle<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cInsetOutsetController<T>), OUTSET_RECTANGLE_PROPERTY,
                             "outset rectangle", zebMath::cBoundedRectangle<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cInsetOutsetController<int>)
