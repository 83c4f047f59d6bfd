#pragma once

#include <string>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"

namespace zebMath {

// An observable rectangle: a live location point and a live size dimension, each an
// observable tuple, and a changing flag that is true while setBounds moves both, so that
// listeners can ignore the state in which only the location has moved.
template <class T>
class cRectangle : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRectangle)
    static const zebCore::cProperty* LOCATION_PROPERTY;
    static const zebCore::cProperty* SIZE_PROPERTY;

    cRectangle()
        : mLocation(new cPoint2<T>())
        , mSize(new cDimension2<T>())
        , mChanging(new zebCore::cBoolean(false))
    {
    }
    cRectangle(T x, T y, T width, T height)
        : mLocation(new cPoint2<T>(x, y))
        , mSize(new cDimension2<T>(width, height))
        , mChanging(new zebCore::cBoolean(false))
    {
    }
    // A new rectangle with its own members holding the other's values.
    cRectangle(const cRectangle& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , zebCore::cEventProducer(other)
        , mLocation(new cPoint2<T>(other.mLocation->x, other.mLocation->y))
        , mSize(new cDimension2<T>(other.mSize->x, other.mSize->y))
        , mChanging(new zebCore::cBoolean(false))
    {
    }
    // Observed: goes through setBounds.
    cRectangle& operator=(const cRectangle& other)
    {
        setBounds(other.mLocation->x, other.mLocation->y, other.mSize->x, other.mSize->y);
        return *this;
    }
    ~cRectangle() override = default;

    cPoint2<T>* getLocation() const { return mLocation.get(); }
    cDimension2<T>* getSize() const { return mSize.get(); }
    zebCore::cBoolean* getChanging() const { return mChanging.get(); }

    // Moves and sizes the rectangle. When both location and size change, the changing flag
    // is true from before the location changes until after the size changed. False when
    // a listener refused a change or adjusted it.
    bool setBounds(T x, T y, T width, T height)
    {
        const T location[2] = {x, y};
        const T size[2] = {width, height};
        if (mLocation->x == x && mLocation->y == y)
            return mSize->setValues(size, 2);
        if (mSize->x == width && mSize->y == height)
            return mLocation->setValues(location, 2);
        const int depth = mNesting;
        mNesting = depth + 1;
        mChanging->set(depth >= 0);
        const bool located = mLocation->setValues(location, 2);
        const bool sized = mSize->setValues(size, 2);
        mNesting = depth;
        mChanging->set(depth + 1 > 1);
        return located && sized;
    }

    // "Location ( x, y )\nSize ( w, h )".
    zebCore::cStringBase toString() const override
    {
        std::string text = "Location ";
        text += mLocation->toString().toStdString();
        text += "\nSize ";
        text += mSize->toString().toStdString();
        return zebCore::cStringBase(text);
    }

    // Another rectangle of T whose location and size are equal tuples; identity otherwise.
    virtual bool equalsObject(const zebCore::cObject* other) const
    {
        if (const auto* rectangle = dynamic_cast<const cRectangle<T>*>(other))
            return mLocation->equalsTuple(rectangle->mLocation.get()) && mSize->equalsTuple(rectangle->mSize.get());
        return zebCore::cObject::equals(other);
    }

private:
    zebTypes::tPointer<cPoint2<T>> mLocation;
    zebTypes::tPointer<cDimension2<T>> mSize;
    zebTypes::tPointer<zebCore::cBoolean> mChanging;
    int mNesting = 0;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cRectangle<T>), ZEB_FACTORY(zebMath::cRectangle<T>),
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cRectangle<T>), LOCATION_PROPERTY, "location",
                             zebMath::cPoint2<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cRectangle<T>), SIZE_PROPERTY, "size",
                             zebMath::cDimension2<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cRectangle<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cRectangle<float>)
