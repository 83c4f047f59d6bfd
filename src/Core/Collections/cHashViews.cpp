#include "Core/Collections/cHashViews.h"

namespace zebCore::mapDetail {

cSimpleMutex& viewsLock()
{
    // Never destroyed: a map may be read while statics are going away.
    static auto* lock = new cSimpleMutex();
    return *lock;
}

} // namespace zebCore::mapDetail
