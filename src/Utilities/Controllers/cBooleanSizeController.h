#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUtilities {

// A boolean that says whether a size (a collection's size number, say) is above 0, and follows
// it as it changes. Without a size it is false.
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
    ~cBooleanSizeController() override { setSize(nullptr); }

    zebCore::cNumber<T>* getSize() const { return mSize.get(); }
    // Follows the number from now on (null: none) and takes its value at once.
    void setSize(zebCore::cNumber<T>* size)
    {
        if (mSize)
            mSize->removePropertyChangeListener(this);
        mSize = size;
        if (mSize)
            mSize->addPropertyChangeListener(this);
        update();
    }

    void propertyChange(zebCore::cPropertyChangeEvent*) override { update(); }

private:
    void update() { set(mSize && mSize->get() > T(0)); }

    zebTypes::tPointer<zebCore::cNumber<T>> mSize;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBooleanSizeController<T>), ZEB_NO_FACTORY,
                          zebCore::cBoolean, zebCore::cPropertyChangeListener)
