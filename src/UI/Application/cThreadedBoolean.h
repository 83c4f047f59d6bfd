#pragma once

#include <atomic>
#include <cstdint>

#include "Core/Values/cBoolean.h"

namespace zebUI {

// A boolean that a worker thread sets and the main thread observes: set stores the value at
// once for the setting thread and hands the change to the main thread, where the boolean's
// own value changes and its property-change listeners hear of it. Set on the main thread, it
// changes at once. get answers the value just set on the worker thread that set it last, and
// the main thread's value everywhere else (on the main thread too).
class cThreadedBoolean : public zebCore::cBoolean
{
public:
    ZEB_DECLARE_CLASS(cThreadedBoolean)

    cThreadedBoolean();
    explicit cThreadedBoolean(const bool& value);
    ~cThreadedBoolean() override;

    bool get() const override;
    bool set(const bool& value) override;

private:
    // The inner value and the thread that set it last.
    std::atomic<bool> mInner;
    std::atomic<std::uint64_t> mSetter{0};
};

} // namespace zebUI
