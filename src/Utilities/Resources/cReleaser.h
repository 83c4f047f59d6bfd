#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// Frees native resources (GL names above all) later, in one pass, when its owner says the
// moment has come: the owner's context is current. Registered resources may still hold a
// native resource; pending ones were let go by their owners and are freed at the next pass.
// Both lists retain their resources. One thread only: the one that draws with the context.
class cReleaser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cReleaser)

    cReleaser();
    ~cReleaser() override;

    // Made on first use; owners append with add.
    zebCore::cArrayList<zebCore::cReleasable*>* getPendingList();
    zebCore::cArrayList<zebCore::cReleasable*>* getRegisteredList();

    // Frees every pending resource and forgets it in both lists.
    void releasePending();
    // Frees every registered resource; they stay registered (the owner goes right after).
    void releaseAll();

private:
    cReleaser(const cReleaser&) = delete;
    cReleaser& operator=(const cReleaser&) = delete;

    zebTypes::tPointer<zebCore::cArrayList<zebCore::cReleasable*>> mPending;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cReleasable*>> mRegistered;
};

} // namespace zebUtilities
