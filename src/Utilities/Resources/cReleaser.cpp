#include "Utilities/Resources/cReleaser.h"

#include "Core/Collections/cMutableIterator.h"

namespace zebUtilities {

cReleaser::cReleaser() = default;

cReleaser::~cReleaser()
{
    mRegistered = nullptr;
    mPending = nullptr;
}

zebCore::cArrayList<zebCore::cReleasable*>* cReleaser::getPendingList()
{
    if (!mPending)
        mPending = new zebCore::cArrayList<zebCore::cReleasable*>(0);
    return mPending.get();
}

zebCore::cArrayList<zebCore::cReleasable*>* cReleaser::getRegisteredList()
{
    if (!mRegistered)
        mRegistered = new zebCore::cArrayList<zebCore::cReleasable*>(0);
    return mRegistered.get();
}

void cReleaser::releasePending()
{
    if (!mPending)
        return;
    zebCore::cMutableIterator<zebCore::cReleasable*> it(mPending.get());
    while (it.isValid()) {
        zebCore::cReleasable* resource = it.current();
        if (resource != nullptr)
            resource->releaseResources();
        getRegisteredList()->remove(resource);
        it.remove();
        it.next();
    }
}

void cReleaser::releaseAll()
{
    if (!mRegistered)
        return;
    for (int i = 0; i < mRegistered->size(); ++i)
        if (zebCore::cReleasable* resource = mRegistered->get(i))
            resource->releaseResources();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cReleaser, ZEB_NO_FACTORY, zebCore::cObject)
