#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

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

// A process that goes with the test, whatever its end (an orphan this process took on, say):
// killed and reaped when it goes, unless the test saw it end.
struct sKeptProcess
{
    explicit sKeptProcess(pid_t process)
        : pid(process)
    {
    }
    ~sKeptProcess()
    {
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    sKeptProcess(const sKeptProcess&) = delete;
    sKeptProcess& operator=(const sKeptProcess&) = delete;

    pid_t pid;
    bool ended = false;
};

} // namespace zebTest
