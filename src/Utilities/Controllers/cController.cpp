#include "Utilities/Controllers/cController.h"

namespace zebUtilities {

cController::cController()
    : mEnabled(new zebCore::cBoolean(true))
{
}

bool cController::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

zebCore::cObject* cController::getPropertyValue(const zebCore::cProperty* p)
{
    return p == ENABLED_PROPERTY ? mEnabled.get() : cEventProducer::getPropertyValue(p);
}

bool cController::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    return p == ENABLED_PROPERTY ? setEnabled(dynamic_cast<zebCore::cBoolean*>(v)) : cEventProducer::setPropertyValue(p, v);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cController, ZEB_FACTORY(zebUtilities::cController), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUtilities::cController, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
