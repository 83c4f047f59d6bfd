#include "Utilities/Errors/cConcreteProgress.h"

#include "Core/Events/cEventProducer.h"

namespace zebUtilities {

cConcreteProgress::cConcreteProgress()
    : mDidCancel(new zebCore::cBoolean(false))
{
}

cConcreteProgress::~cConcreteProgress() = default;

void cConcreteProgress::cancel()
{
    const zebCore::cBoolean* cancelable = getCancelable();
    if (cancelable != nullptr && cancelable->get())
        mDidCancel->set(true);
}

bool cConcreteProgress::setDidCancel(zebCore::cBoolean* didCancel)
{
    return setNonNullObjectProperty(this, DID_CANCEL_PROPERTY, mDidCancel, didCancel);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cConcreteProgress, ZEB_NO_FACTORY, zebCore::cProgress)
ZEB_DEFINE_PROPERTY(zebUtilities::cConcreteProgress, DID_CANCEL_PROPERTY, "did cancel", zebCore::cBoolean, nullptr,
                    nullptr)
