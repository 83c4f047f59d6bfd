#pragma once

#include <algorithm>
#include <limits>

#include "Math/Rectangles/cRectangleListener.h"

namespace zebMath {

// A rectangle with minimum, maximum and preferred sizes. Its own change listener keeps
// minimum <= maximum and clamps the size and the preferred size between them (the maximum
// wins should the minimum ever exceed it).
template <class T>
class cBoundedRectangle : public cRectangle<T>
{
public:
    ZEB_DECLARE_CLASS(cBoundedRectangle)
    static const zebCore::cProperty* MINIMUM_SIZE_PROPERTY;
    static const zebCore::cProperty* MAXIMUM_SIZE_PROPERTY;
    static const zebCore::cProperty* PREFERRED_SIZE_PROPERTY;

    cBoundedRectangle() { mChangeListener->attach(); }
    cBoundedRectangle(T x, T y, T width, T height)
        : cRectangle<T>(x, y, width, height)
    {
        mChangeListener->attach();
    }
    cBoundedRectangle(const cBoundedRectangle&) = delete;
    cBoundedRectangle& operator=(const cBoundedRectangle&) = delete;
    ~cBoundedRectangle() override
    {
        if (mChangeListener)
            mChangeListener->detach();
    }

    cDimension2<T>* getMaximumSize() const { return mMaximumSize.get(); }
    cDimension2<T>* getMinimumSize() const { return mMinimumSize.get(); }
    cDimension2<T>* getPreferredSize() const { return mPreferredSize.get(); }

private:
    // Follows the rectangle's size (before it changes) and the three bound sizes.
    class cBoundedRectangleChangeListener : public cRectangleListener<T>,
                                            public zebCore::cModifiableChangeListener,
                                            public zebCore::cPropertyChangeListener
    {
    public:
        explicit cBoundedRectangleChangeListener(cBoundedRectangle* owner)
            : mOwner(owner)
        {
            this->setListenerBits(cRectangleListener<T>::SIZE_CHANGING, true);
        }

        void attach()
        {
            this->setRectangle(mOwner);
            mOwner->mMinimumSize->addModifiableChangeListener(this);
            mOwner->mMinimumSize->addPropertyChangeListener(this);
            mOwner->mMaximumSize->addModifiableChangeListener(this);
            mOwner->mMaximumSize->addPropertyChangeListener(this);
            mOwner->mPreferredSize->addModifiableChangeListener(this);
        }

        void detach()
        {
            if (mOwner == nullptr)
                return;
            mOwner->mMinimumSize->removeModifiableChangeListener(this);
            mOwner->mMinimumSize->removePropertyChangeListener(this);
            mOwner->mMaximumSize->removeModifiableChangeListener(this);
            mOwner->mMaximumSize->removePropertyChangeListener(this);
            mOwner->mPreferredSize->removeModifiableChangeListener(this);
            this->setRectangle(nullptr);
            mOwner = nullptr;
        }

        // The proposed size is clamped between minimum and maximum.
        bool sizeChanging(zebCore::cModifiableChangeEvent* event) override
        {
            if (mOwner == nullptr)
                return false;
            return clamp(dynamic_cast<cDimension2<T>*>(event->getNewValue()));
        }

        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr)
                return false;
            auto* proposed = dynamic_cast<cDimension2<T>*>(event->getNewValue());
            if (proposed == nullptr)
                return false;
            const zebCore::cEventProducer* source = event->getSource();
            if (source == mOwner->mPreferredSize.get())
                return clamp(proposed);
            // A new minimum above the maximum raises the maximum; a new maximum below the
            // minimum lowers the minimum. The proposal itself stands.
            if (source == mOwner->mMinimumSize.get()) {
                cDimension2<T>* maximum = mOwner->mMaximumSize.get();
                if (maximum->x < proposed->x || maximum->y < proposed->y)
                    raise(maximum, proposed);
            } else if (source == mOwner->mMaximumSize.get()) {
                cDimension2<T>* minimum = mOwner->mMinimumSize.get();
                if (proposed->x < minimum->x || proposed->y < minimum->y)
                    lower(minimum, proposed);
            }
            return false;
        }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr)
                return;
            const zebCore::cEventProducer* source = event->getSource();
            if (source == mOwner->mMinimumSize.get()) {
                raise(mOwner->mPreferredSize.get(), mOwner->mMinimumSize.get());
                raise(mOwner->getSize(), mOwner->mMinimumSize.get());
            } else if (source == mOwner->mMaximumSize.get()) {
                lower(mOwner->mPreferredSize.get(), mOwner->mMaximumSize.get());
                lower(mOwner->getSize(), mOwner->mMaximumSize.get());
            }
        }

    private:
        // Raises the proposal to the minimum, then lowers it to the maximum. Answers whether
        // the proposal now differs from what it was, so that repeated passes of the
        // modifiable listeners settle even when the minimum exceeds the maximum.
        bool clamp(cDimension2<T>* proposed) const
        {
            if (proposed == nullptr)
                return false;
            const cDimension2<T>* minimum = mOwner->mMinimumSize.get();
            const cDimension2<T>* maximum = mOwner->mMaximumSize.get();
            const T values[2] = {std::min(std::max(proposed->x, minimum->x), maximum->x),
                                 std::min(std::max(proposed->y, minimum->y), maximum->y)};
            if (values[0] == proposed->x && values[1] == proposed->y)
                return false;
            proposed->setValues(values, 2);
            return true;
        }

        // Componentwise maximum (raise) or minimum (lower) of target and bound, as one change.
        static void raise(cDimension2<T>* target, const cDimension2<T>* bound)
        {
            const T values[2] = {std::max(target->x, bound->x), std::max(target->y, bound->y)};
            target->setValues(values, 2);
        }
        static void lower(cDimension2<T>* target, const cDimension2<T>* bound)
        {
            const T values[2] = {std::min(target->x, bound->x), std::min(target->y, bound->y)};
            target->setValues(values, 2);
        }

        cBoundedRectangle* mOwner;
    };

    zebTypes::tPointer<cDimension2<T>> mMaximumSize{
        new cDimension2<T>(std::numeric_limits<T>::max(), std::numeric_limits<T>::max())};
    zebTypes::tPointer<cDimension2<T>> mMinimumSize{new cDimension2<T>()};
    zebTypes::tPointer<cDimension2<T>> mPreferredSize{new cDimension2<T>()};
    zebTypes::tPointer<cBoundedRectangleChangeListener> mChangeListener{new cBoundedRectangleChangeListener(this)};
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cBoundedRectangle<T>),
                          ZEB_FACTORY(zebMath::cBoundedRectangle<T>), zebMath::cRectangle<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cBoundedRectangle<T>), MINIMUM_SIZE_PROPERTY,
                             "minimum size", zebMath::cDimension2<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cBoundedRectangle<T>), MAXIMUM_SIZE_PROPERTY,
                             "maximum size", zebMath::cDimension2<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cBoundedRectangle<T>), PREFERRED_SIZE_PROPERTY,
                             "preferred size", zebMath::cDimension2<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cBoundedRectangle<int>)
