#include "Utilities/Filters/cController.h"

namespace zebUtilities {

cController::cController()
    : mEnabled(new zebCore::cBoolean(true))
{
}

cController::~cController() = default;

bool cController::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cController, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUtilities::cController, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
