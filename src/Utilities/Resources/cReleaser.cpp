/*
 * Frees native resources at moments the caller chooses, through two lists made on first use.
 * releasePending() empties its list and also strikes each resource from the registered one, so
 * that releaseAll() does not meet it again.
 */
#include "Utilities/Resources/cReleaser.h"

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
    while (mPending->size() > 0) {
        // This pointer keeps the resource alive until both lists have let go of it. The size is
        // read anew each round, so resources appended during a release are handled too.
        zebTypes::tPointer<zebCore::cReleasable> resource(mPending->get(0));
        if (resource)
            resource->releaseResources();
        getRegisteredList()->remove(resource.get());
        mPending->removeAt(0);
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
