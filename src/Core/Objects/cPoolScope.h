#pragma once

#include "Core/Objects/cMemoryManager.h"

namespace zebCore {

// The framework's one autorelease-pool scope: pushes a pool on the calling thread and, when
// the scope ends, pops it and drains, so what the scope made and let go of is gone after it.
// Thread bodies, worker loops and event dispatch each keep one around their work.
class cPoolScope
{
public:
    cPoolScope()
        : mManager(cMemoryManager::getInstance())
    {
        mManager->pushPool();
    }
    ~cPoolScope()
    {
        mManager->popPool();
        mManager->drainPools();
    }
    cPoolScope(const cPoolScope&) = delete;
    cPoolScope& operator=(const cPoolScope&) = delete;

private:
    cMemoryManager* mManager;
};

} // namespace zebCore
