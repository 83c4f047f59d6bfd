#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUtilities {

// Base of controllers: an observable ENABLED boolean that its subclasses consult.
class cController : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cController)
    static const zebCore::cProperty* ENABLED_PROPERTY;

    cController();
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Null is refused; the boolean held already changes nothing.
    bool setEnabled(zebCore::cBoolean* enabled);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
};

} // namespace zebUtilities
