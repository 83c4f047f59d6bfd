/*
 * Stores the enabled flag, replaces it on request and offers it by property as well; other
 * properties go on to cEventProducer.
 */
#include "Utilities/Controllers/cController.h"

namespace zebUtilities {

cController::cController()
    : mEnabled(new zebCore::cBoolean(true))
{
}

cController::~cController() = default;

bool cController::setEnabled(zebCore::cBoolean* enabled)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

// Calls cController::setEnabled by its qualified name, so an override of setEnabled can use this
// method without calling itself again.
bool cController::setEnabledFollowedBy(zebCore::cBoolean* enabled, zebCore::cPropertyChangeListener* listener)
{
    // Held here because a successful setEnabled replaces mEnabled, and the listener must still be
    // taken off the old flag.
    const zebTypes::tPointer<zebCore::cBoolean> old(getEnabled());
    if (!cController::setEnabled(enabled))
        return false;
    if (old.get() != getEnabled()) {
        old->removePropertyChangeListener(listener);
        getEnabled()->addPropertyChangeListener(listener);
    }
    return true;
}

zebCore::cObject* cController::getPropertyValue(const zebCore::cProperty* property)
{
    return property == ENABLED_PROPERTY ? mEnabled.get() : cEventProducer::getPropertyValue(property);
}

bool cController::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type becomes null in the cast and is refused like null.
    return property == ENABLED_PROPERTY ? setEnabled(dynamic_cast<zebCore::cBoolean*>(value))
                                        : cEventProducer::setPropertyValue(property, value);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cController, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUtilities::cController, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
