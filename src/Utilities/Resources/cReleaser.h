#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// Collects native resources that belong to a context (GL names, programs) and frees them in
// one pass while the context is current: the pending ones each time drawing begins, all
// registered ones when the context goes. Used on the drawing thread only.
class cReleaser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cReleaser)

    cReleaser();
    // Releases the lists (and so the objects) without freeing any native resource.
    ~cReleaser() override;

    // Made on first use.
    zebCore::cArrayList<zebCore::cReleasable*>* getPendingList();
    zebCore::cArrayList<zebCore::cReleasable*>* getRegisteredList();
    // Frees every pending resource and forgets it in both lists.
    void releasePending();
    // Frees every registered resource; they stay registered.
    void releaseAll();

private:
    cReleaser(const cReleaser&) = delete;
    cReleaser& operator=(const cReleaser&) = delete;

    zebTypes::tPointer<zebCore::cArrayList<zebCore::cReleasable*>> mPending;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cReleasable*>> mRegistered;
};

} // namespace zebUtilities
