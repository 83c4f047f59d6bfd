#include "UI/Application/cMacApplication.h"

#include <chrono>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/RunLoop.h"

namespace zebUI {

cMacApplication* cMacApplication::sharedApplication()
{
    static cMacApplication* instance = new cMacApplication();
    return instance;
}

void cMacApplication::run()
{
    zebCore::cPoolScope scope;
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    // Timers fire only in the default mode, so modal loops suspend the collection.
    mCollectionTimer = loop.addTimer(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::duration<double>(COLLECTION_INTERVAL_SECONDS)),
                                     true, [this] { collect(); });
    mRunning = true;
    loop.run(zebPlatform::RunLoopMode::DEFAULT);
    mRunning = false;
    loop.cancelTimer(mCollectionTimer);
    mCollectionTimer = 0;
}

void cMacApplication::stop()
{
    zebPlatform::RunLoop::main().stop();
}

void cMacApplication::collect()
{
    if (mCollectionAllowed && mCollectionTimer != 0)
        zebCore::cMemoryManager::getInstance()->recyclePool();
}

} // namespace zebUI
