#include "Utilities/Errors/cErrorFilter.h"

namespace zebUtilities {

cErrorFilter::cErrorFilter() = default;

cErrorFilter::~cErrorFilter() = default;

void cErrorFilter::setFilter(cFilter<zebCore::cError*>* filter)
{
    mFilter = filter;
}

bool cErrorFilter::setObserver(zebCore::cErrorListener* observer)
{
    mObserver = observer;
    return true;
}

bool cErrorFilter::errorOccurred(zebCore::cError* error)
{
    if (error == nullptr)
        return false;
    // Held for the call: the observer or a listener may let go of the error.
    zebTypes::tPointer<zebCore::cError> held(error);
    // The observer sees every error, also those held back, and before anyone else.
    if (zebTypes::tPointer<zebCore::cErrorListener> observer = mObserver.get())
        observer->errorOccurred(error);
    zebTypes::tPointer<cFilter<zebCore::cError*>> filter(mFilter.get());
    if (filter && filter->isActive() && !filter->accept(error))
        return false;
    fireError(error, false);
    return true;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cErrorFilter, ZEB_FACTORY(zebUtilities::cErrorFilter), zebCore::cErrorListener,
                 zebCore::cErrorProducer)
