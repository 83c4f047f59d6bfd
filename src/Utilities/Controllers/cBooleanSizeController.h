#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUtilities {

// A boolean that is true while a size number is greater than 0 (false without one), following
// the number's changes: "the list has elements" as a condition of buttons and menu items.
template <class T>
class cBooleanSizeController : public zebCore::cBoolean, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cBooleanSizeController)

    explicit cBooleanSizeController(zebCore::cNumber<T>* size = nullptr)
        : zebCore::cBoolean(false)
    {
        setSize(size);
    }
    cBooleanSizeController(const cBooleanSizeController&) = delete;
    cBooleanSizeController& operator=(const cBooleanSizeController&) = delete;
    ~cBooleanSizeController() override
    {
        if (mSize)
            mSize->removePropertyChangeListener(this);
    }

    zebCore::cNumber<T>* getSize() const { return mSize.get(); }
    void setSize(zebCore::cNumber<T>* size)
    {
        if (size != mSize.get()) {
            if (mSize)
                mSize->removePropertyChangeListener(this);
            mSize = size;
            if (mSize)
                mSize->addPropertyChangeListener(this);
        }
        follow();
    }

    void propertyChange(zebCore::cPropertyChangeEvent*) override { follow(); }

private:
    void follow() { set(mSize && mSize->get() > 0); }

    zebTypes::tPointer<zebCore::cNumber<T>> mSize;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBooleanSizeController<T>), ZEB_NO_FACTORY,
                          zebCore::cBoolean, zebCore::cPropertyChangeListener)
