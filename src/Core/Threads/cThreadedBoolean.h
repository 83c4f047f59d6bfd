#pragma once

#include <atomic>
#include <cstdint>

#include "Core/Values/cBoolean.h"

namespace zebCore {

// A boolean that a worker thread sets and the main thread observes: set stores the value at
// once for the setting thread and hands the change to the main thread, where the boolean's
// own value changes and its property-change listeners hear of it. Set on the main thread, it
// changes at once. get answers the value just set on the worker thread that set it last, and
// the main thread's value everywhere else (on the main thread too).
//
// The user interface knows it as zebUI::cThreadedBoolean; it lives here, beside the hand-off
// to the main thread, so that the libraries below the user interface (the datasets' slicing
// workers) can raise such flags too.
class cThreadedBoolean : public cBoolean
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

} // namespace zebCore
