#include "Core/Threads/cThreadedBoolean.h"

#include "Core/Application/cSystem.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"

namespace zebCore {

cThreadedBoolean::cThreadedBoolean()
    : cThreadedBoolean(false)
{
}

cThreadedBoolean::cThreadedBoolean(const bool& value)
    : zebCore::cBoolean(value)
    , mInner(value)
{
}

cThreadedBoolean::~cThreadedBoolean() = default;

bool cThreadedBoolean::get() const
{
    // The main thread always reads its own value: the one its listeners are told about.
    const std::uint64_t current = zebCore::cSystem::getCurrentThread();
    if (mSetter.load(std::memory_order_acquire) == current && !zebCore::cSystem::isMainThread())
        return mInner.load(std::memory_order_acquire);
    return zebCore::cBoolean::get();
}

bool cThreadedBoolean::set(const bool& value)
{
    mInner.store(value, std::memory_order_release);
    mSetter.store(zebCore::cSystem::getCurrentThread(), std::memory_order_release);
    if (zebCore::cSystem::isMainThread())
        return zebCore::cBoolean::set(value);
    // Each change reaches the main thread in order, so observers see every begin and end.
    const zebTypes::tPointer<cThreadedBoolean> held(this);
    zebPlatform::RunLoop::main().post([held, value] { held->zebCore::cBoolean::set(value); });
    return true;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cThreadedBoolean, ZEB_FACTORY(zebCore::cThreadedBoolean), zebCore::cBoolean)
