#pragma once

#include <sys/prctl.h>

namespace zebTest {

// While it lives, this process takes on the orphans of the processes it started (a program
// whose starter the test ended), and so can wait for them and hear how they end.
class cSubreaper
{
public:
    cSubreaper()
        : mMade(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0)
    {
    }
    ~cSubreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    cSubreaper(const cSubreaper&) = delete;
    cSubreaper& operator=(const cSubreaper&) = delete;

    bool made() const { return mMade; }

private:
    bool mMade;
};

} // namespace zebTest
