#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUtilities {

// Base of every controller. Its one job is a replaceable enabled flag: an object, so that a
// controller can follow a boolean owned elsewhere. Handlers of subclasses read its value
// first and do nothing while it is false.
class cController : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cController)
    static const zebCore::cProperty* ENABLED_PROPERTY;

    ~cController() override;

    // The flag object itself.
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Refuses null; fires ENABLED_PROPERTY (old, new) for another object. A subclass that
    // listens to its flag moves its listener only when this answers true.
    virtual bool setEnabled(zebCore::cBoolean* enabled);

protected:
    // Enabled.
    cController();

private:
    cController(const cController&) = delete;
    cController& operator=(const cController&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
};

} // namespace zebUtilities
