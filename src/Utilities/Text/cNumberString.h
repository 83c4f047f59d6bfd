#pragma once

#include <type_traits>

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"

namespace zebUtilities {

// The text of a number, following it: with a precision other than 0 the value in fixed-point
// notation with that many digits after the point (rounded to nearest), with precision 0 the
// integer text (a floating value cut toward zero); the empty text without a number. The
// precision is a number of its own (2 at first) that can be set in place.
template <class T>
class cNumberString : public zebCore::cString, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNumberString)

    explicit cNumberString(zebCore::cNumber<T>* number)
        : mNumber(number)
        , mPrecision(new zebCore::cNumber<int>(2))
    {
        if (mNumber)
            mNumber->addPropertyChangeListener(this);
        mPrecision->addPropertyChangeListener(this);
        update();
    }
    cNumberString(const cNumberString&) = delete;
    cNumberString& operator=(const cNumberString&) = delete;
    ~cNumberString() override
    {
        if (mNumber)
            mNumber->removePropertyChangeListener(this);
        mPrecision->removePropertyChangeListener(this);
    }

    zebCore::cNumber<T>* getNumber() const { return mNumber.get(); }
    zebCore::cNumber<int>* getPrecision() const { return mPrecision.get(); }

    void update()
    {
        if (!mNumber) {
            set(zebCore::cString());
            return;
        }
        const int precision = mPrecision->get();
        if (precision == 0)
            set(zebCore::cString(static_cast<long long>(zebCore::numberCast<long long>(mNumber->get()))));
        else
            set(zebCore::cString(static_cast<double>(mNumber->get()), precision));
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override { update(); }

private:
    zebTypes::tPointer<zebCore::cNumber<T>> mNumber;
    zebTypes::tPointer<zebCore::cNumber<int>> mPrecision;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNumberString<T>), ZEB_NO_FACTORY, zebCore::cString,
                          zebCore::cPropertyChangeListener)
