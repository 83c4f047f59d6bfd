#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUtilities {

// Base of every controller: a replaceable enabled flag. The flag is an object, so a
// controller can follow a boolean owned elsewhere; input and model handlers read its value
// first and do nothing while it is false.
class cController : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cController)
    static const zebCore::cProperty* ENABLED_PROPERTY;

    ~cController() override;

    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Null is refused (false); another object is stored and ENABLED_PROPERTY fired.
    virtual bool setEnabled(zebCore::cBoolean* enabled);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    cController();
    // setEnabled for a controller that listens to its flag's value: the listener moves from the
    // old flag to the new one.
    bool setEnabledFollowedBy(zebCore::cBoolean* enabled, zebCore::cPropertyChangeListener* listener);

private:
    cController(const cController&) = delete;
    cController& operator=(const cController&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
};

} // namespace zebUtilities
